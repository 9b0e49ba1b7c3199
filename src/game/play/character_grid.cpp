#include "game/play/character_grid.h"

#include <algorithm>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/ui/place.h"
#include "game/config/macros.h"
#include "game/config/settings_manager.h"
#include "game/play/game_manager.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

constexpr int kCellsUpFront = 25;
constexpr float kOpeningSeconds = 0.5f;
constexpr float kResumeSeconds = 0.2f;
constexpr float kHintSweepSeconds = 0.35f;

}  // namespace

void CharacterGrid::OnCreate() {
    boardContainer = Object().AddChild("boardContainer");
    grid->Object().SetParent(*boardContainer);
    barContainer = boardContainer->AddChild("barContainer", place::Fill());
    gridContainer = boardContainer->AddChild("gridContainer", place::Fill());
    if (highlightPosition == HighlighPosition::AboveLetters) barContainer->BringToFront();
    effectContainer = Object().AddChild("effectContainer", place::Fill());
    characterPool.emplace(letterTemplate, kCellsUpFront, ObjectPool::CreatePoolContainer("character_pool", Object()));

    selectingHighlight = CreateNewHighlight();
    FinishSelecting();

    GameManager::OnGamePaused->Subscribe(*this, &CharacterGrid::PauseGame);
    GameManager::OnGameResume->Subscribe(*this, &CharacterGrid::ResumeGame);
    GameManager::OnGameFinish->Subscribe(*this, [this] { FinishSelecting(); });
    SettingsManager::OnDarkModeChanged->Subscribe(*this, &CharacterGrid::UpdateGrid);
    SettingsManager::OnGridChanged->Subscribe(*this, &CharacterGrid::UpdateGrid);
    SettingsManager::OnColorsChanged->Subscribe(*this, &CharacterGrid::UpdateHighlights);
}

void CharacterGrid::Setup(std::shared_ptr<const Board> board) {
    Clear();
    currentBoard = std::move(board);
    for (int row = 0; row < currentBoard->rows; ++row) {
        auto& items = characterItems.emplace_back();
        for (int column = 0; column < currentBoard->cols; ++column) {
            auto& item = characterPool->GetObject<CharacterGridItem>(*gridContainer);
            item.Transform().SetPlacement({.anchorMin = place::kTopLeft,
                                           .anchorMax = place::kTopLeft,
                                           .position = CentreOf({row, column}),
                                           .sizeDelta = {maxCellSize, maxCellSize}});
            item.SetText(utf8::Encode(currentBoard->boardCharacters[row][column]));
            item.ResetItem();
            items.emplace_back(item);
        }
    }
    FitBoard();
    UpdateGrid();
    Tween(*gridContainer, Property::Alpha, 0, 1, {.duration = kOpeningSeconds});
}

void CharacterGrid::Clear() {
    FinishSelecting();
    characterPool->ReturnAllObjectsToPool();
    characterItems.clear();
    for (const Ref<HighlightBar>& bar : std::exchange(highlights, {})) bar->Object().DestroyNow();
    effectContainer->DestroyChildrenNow();
}

void CharacterGrid::FitBoard() {
    if (!currentBoard) return;
    const Vec2 room = Transform().Size();
    const Vec2 size{currentBoard->cols * maxCellSize, currentBoard->rows * maxCellSize};
    boardContainer->Transform().SetSizeDelta(size);
    boardContainer->Transform().SetScale(std::min({room.x / size.x, room.y / size.y, 1.0f}));
}

void CharacterGrid::UpdateGrid() {
    if (currentBoard) grid->SetupGrid(currentBoard->cols, currentBoard->rows);
    SetProperty(*barContainer, Property::Alpha, colors.Opacity());
}

void CharacterGrid::UpdateHighlights() {
    for (const Ref<HighlightBar>& bar : highlights) bar->SetColor(colors.GetHighlighSelectedtColor());
}

void CharacterGrid::PauseGame() {
    FinishSelecting();
    StopTweens(*gridContainer);
    SetProperty(*gridContainer, Property::Alpha, 0);
}

void CharacterGrid::ResumeGame() {
    Tween(*gridContainer, Property::Alpha, 1, {.duration = kResumeSeconds});
}

void CharacterGrid::SetWordFound(std::string_view word) {
    if (const auto run = RunOf(word)) ShowWord(*run);
}

void CharacterGrid::ShowLetterHint(char32_t letter) {
    for (int row = 0; row < currentBoard->rows; ++row) {
        for (int column = 0; column < currentBoard->cols; ++column) {
            if (currentBoard->boardCharacters[row][column] == letter) ShowLetterHint(column, row);
        }
    }
}

void CharacterGrid::ShowWordHint(std::string_view word) {
    if (const auto run = RunOf(word)) {
        HighlightBar& bar = ShowWord(*run);
        bar.Place(CentreOf(run->start), CentreOf(run->start));
        bar.GlideTo(CentreOf(run->end), kHintSweepSeconds);
        for (const Position cell : run->Cells()) ItemAt(cell).HintWord();
    }
    boardContainerAnimator->SetTrigger(Macros::ANIMATION_SHAKE);
}

void CharacterGrid::ShowFanHint(std::span<const Position> cells) {
    effectContainer->Instantiate(highlightFanTemplate);
    boardContainerAnimator->SetTrigger(Macros::ANIMATION_SHAKE);
    // The gust crosses the board from the left.
    for (const Position cell : cells) ItemAt(cell).SetDisabled(kHintSweepSeconds * cell.col / currentBoard->cols);
}

Vec2 CharacterGrid::CentreOf(Position cell) const {
    return Vec2{cell.col + 0.5f, -(cell.row + 0.5f)} * maxCellSize;
}

std::optional<CellRun> CharacterGrid::RunOf(std::string_view word) const {
    const Board::WordPlacement* placement = currentBoard->FindPlacement(word);
    if (!placement) return std::nullopt;
    return CellRun{placement->startingPosition, placement->EndingPosition()};
}

HighlightBar& CharacterGrid::CreateNewHighlight() {
    auto& bar = barContainer->AddChild("highlight").Add<HighlightBar>(highlightSprite, maxCellSize + highlightExtraSize);
    if (selectingHighlight) selectingHighlight->Object().BringToFront();
    return bar;
}

HighlightBar& CharacterGrid::ShowWord(const CellRun& run) {
    HighlightBar& bar = CreateNewHighlight();
    highlights.emplace_back(bar);
    bar.Place(CentreOf(run.start), CentreOf(run.end));
    bar.SetColor(colors.GetHighlighSelectedtColor());
    for (const Position cell : run.Cells()) ItemAt(cell).SetSelected();
    return bar;
}

}  // namespace quendale
