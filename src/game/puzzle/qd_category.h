#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "engine/scene/random_source.h"
#include "game/puzzle/deterministic_random.h"
#include "game/puzzle/qd_word.h"

namespace quendale {

// A themed set of words with a name, a colour and pictures. It does not change once the level data is
// processed.
class QDCategory {
public:
    explicit QDCategory(std::string id) : ID(std::move(id)) {}

    // From "#RRGGBB". Returns whether that could be read.
    bool SetColor(std::string_view html);
    void AddNameEntry(std::string language, std::string text);
    // Ignores a second word with the same ID.
    void AddWord(std::shared_ptr<const QDWord> word);
    void LoadImages();

    // English stands in for a missing name.
    std::string GetName(std::string_view language) const;
    std::string GetName() const { return GetName(SettingsLanguage()); }
    std::string GetFirebaseName() const { return ID + "_" + GetName(kEnglish); }
    Color GetColor() const { return color; }
    Sprite GetIcon() const { return icon; }
    Sprite GetBackground() const { return bgImage; }
    Sprite GetBackgroundShadow() const { return bgShadow; }

    const QDWords& GetWords() const { return words; }
    std::shared_ptr<const QDWord> GetWordByID(std::string_view id) const;
    int WordCount() const { return static_cast<int>(words.size()); }
    // Whether the list holds that word, or one that reads the same in that language.
    static bool HasWord(const QDWords& list, const QDWord& word, std::string_view language);
    static bool HasWord(const QDWords& list, const QDWord& word) {
        return HasWord(list, word, SettingsLanguage());
    }

    // Each word has a text in that language shorter than `maxLength`; there are fewer when no more are.
    QDWords GetRandomWords(int count, int maxLength, std::string_view language, RandomSource& random) const;
    // Different at every call, in the player's language.
    QDWords GetRandomWords(int count, int maxLength) const;
    // The same for the same generator and language. Each added word has at most `maxLength` letters.
    QDWords CompleteWithRandomWords(QDWords list, int count, int maxLength, std::string_view language,
                                    DeterministicRandom& generator) const;
    // In the player's language.
    QDWords CompleteWithRandomWords(QDWords list, int count, int maxLength,
                                    DeterministicRandom& generator = DeterministicRandom::Shared()) const {
        return CompleteWithRandomWords(std::move(list), count, maxLength, SettingsLanguage(), generator);
    }

    std::string ID;

private:
    Color color;
    ByLanguage<std::string> name;
    QDWords words;
    Sprite icon;
    Sprite bgImage;
    Sprite bgShadow;
};

}  // namespace quendale
