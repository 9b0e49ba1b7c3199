#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/settings_manager.h"
#include "game/puzzle/qd_data.h"
#include "kit/essentials/save_manager.h"
#include "support/services_test.h"

namespace quendale {

// A world with the player's settings and a level-data store that is not loaded yet.
class PuzzleTest : public ServicesTest {
protected:
    PuzzleTest() { Spawn<SaveManager>(); }

    static void SetLanguage(const std::string& code) { SettingsManager::Instance().language = code; }

    void Load() {
        data.LoadInfo();
        data.ProcessData();
    }

    // Runs frames until the generator is idle, and returns how many boards it made.
    int FinishGeneration() {
        constexpr int kMostFrames = 600;
        int generations = 0;
        for (; BoardCreator::IsRunning(); ++generations) {
            if (generations == kMostFrames)
                throw std::runtime_error("the board generator never comes to rest");
            Frames();
        }
        return generations;
    }

    // Each word is {English text, German text}.
    static std::shared_ptr<QDCategory> MakeCategory(
        const std::vector<std::pair<std::string, std::string>>& words) {
        auto category = std::make_shared<QDCategory>("1");
        for (const auto& [english, german] : words) {
            auto word = std::make_shared<QDWord>("w" + std::to_string(category->WordCount()));
            word->AddWord(english, "en");
            word->AddWord(german, "de");
            category->AddWord(word);
        }
        return category;
    }

    static std::vector<std::string> Texts(const QDWords& words, std::string_view language = "en") {
        std::vector<std::string> texts;
        for (const auto& word : words) texts.push_back(word->GetWord(language));
        return texts;
    }

    QDData& data = Provide<QDData>(QDData::FromResources());
};

}  // namespace quendale
