/*
 * Provides the fixture that the play tests share: it turns a short puzzle description into a
 * board, starts a game with it and collects the reported ends. Begin returns while the game is
 * still being generated, and Play also waits until it is under way.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "game/play/character_grid.h"
#include "game/play/game_watcher.h"
#include "game/wallet/coins_manager.h"
#include "support/game/board_moves.h"
#include "support/game/game_test.h"

namespace quendale {

struct Puzzle {
    std::vector<std::string> words{"OTTER", "ZEBRA", "LION", "SEA-COW", "CAMEL"};
    int side = 8;
    GAME_MODE mode = GAME_MODE::CLASSIC;
    float time = 0;
};

// The assembled game, with the test in the place of a game mode.
class PlayTest : public GameTest {
protected:
    using State = GameManager::GAME_STATE;
    // The clocks move in frames.
    static constexpr float kFrame = 1.0f / Driver::kFramesPerSecond;

    void SetUp() override { Start(); }

    static GameManager& Manager() { return GameManager::Instance(); }

    // Each text serves as both the word and its entry in the current settings language, so the
    // board shows exactly what the test wrote.
    static std::shared_ptr<QDBoard> Describe(const Puzzle& puzzle) {
        QDWords words;
        for (const std::string& text : puzzle.words) {
            const auto word = std::make_shared<QDWord>(text);
            word->AddWord(text, SettingsLanguage());
            words.push_back(word);
        }
        auto described = std::make_shared<QDBoard>();
        described->ID = "TEST";
        described->Time = puzzle.time;
        described->SetGridSize(puzzle.side);
        described->SetWords(SettingsLanguage(), words);
        return described;
    }

    void Begin(const Puzzle& puzzle = {}) {
        description = Describe(puzzle);
        // Reads `follows` when the game ends and not when it starts, so a test may still change it
        // during play. The ends pile up over several games until a test clears them.
        watcher.Start(description, puzzle.mode, [this](const GameEventArgs& end) {
            ends.push_back(end);
            return follows;
        });
    }

    void Play(const Puzzle& puzzle = {}) {
        Begin(puzzle);
        WaitForPlay(Game());
    }

    // Of a board that shows all its letters.
    Vec2 At(int row, int column) {
        return ReadBoard(Game()).cells.at(row * description->GetGridSizeWidth() + column).rect.Centre();
    }

    std::shared_ptr<QDBoard> description;
    GameWatcher watcher;
    std::vector<GameEventArgs> ends;
    // What the test, as the mode, shows after each end.
    WhatFollows follows;
};

}  // namespace quendale
