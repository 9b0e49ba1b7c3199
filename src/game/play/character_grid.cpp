/*
 * Lays out a board's letters, scales them to fit, and draws the bars and effects of found words
 * and hints. `Initialize` builds the containers, the pool and the one bar that follows a drag;
 * after that each `Setup` clears the old board and fills in the new one. A word is turned into a
 * run of cells by `RunOf`, and `HighlightWord` gives that run its bar and its letter colours.
 * Letters and bars live in the scaled `boardContainer`, effects and floating texts in the unscaled
 * `effectContainer`.
 */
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

void CharacterGrid::Initialize() {
    boardContainer = Object().AddChild("boardContainer");
    grid->Object().SetParent(*boardContainer);
    // Children added later are drawn on top, so the underlay has to be created before the letters
    // and the overlay after them.
    if (highlightPosition == HighlighPosition::BelowLetters)
        gridUnderlayContainer = CreateContainer("gridUnderlayContainer");
    gridContainer = CreateContainer("gridContainer");
    gridOverlayContainer = CreateContainer("gridOverlayContainer");
    effectContainer = Object().AddChild("effectContainer", place::Fill());
    characterPool.emplace(letterTemplate, kCellsUpFront,
                          ObjectPool::CreatePoolContainer("character_pool", Object()));

    // `FinishSelecting` uses this bar, so the bar must exist before the first call, which hides it
    // until a drag begins.
    selectingHighlight = CreateNewHighlight();
    FinishSelecting();

    GameManager::OnGamePaused->Subscribe(*this, &CharacterGrid::PauseGame);
    GameManager::OnGameResume->Subscribe(*this, &CharacterGrid::ResumeGame);
    // The event hands over the game's result, which `FinishSelecting` does not take, hence the
    // lambda.
    GameManager::OnGameFinish->Subscribe(*this, [this] { FinishSelecting(); });
    SettingsManager::OnDarkModeChanged->Subscribe(*this, &CharacterGrid::UpdateGrid);
    SettingsManager::OnGridChanged->Subscribe(*this, &CharacterGrid::UpdateGrid);
    SettingsManager::OnColorsChanged->Subscribe(*this, &CharacterGrid::UpdateHighlights);
}

SceneObject& CharacterGrid::CreateContainer(std::string name) {
    return boardContainer->AddChild(std::move(name), place::Fill());
}

// The underlay exists only if the bars were asked for below the letters, so its presence decides
// where each bar goes.
SceneObject& CharacterGrid::BarContainer() const {
    return gridUnderlayContainer ? *gridUnderlayContainer : *gridOverlayContainer;
}

void CharacterGrid::Setup(std::shared_ptr<const Board> board) {
    // Must come before the new board is stored and filled, because ending an open drag still
    // recolours letters of the old one.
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
            item.Row = row;
            item.Col = column;
            item.SetAnchoredPosition(letterOffsetInCell);
            item.SetText(utf8::Encode(currentBoard->boardCharacters[row][column]));
            // An item from the pool may still carry the look, hint marks and running tweens of an
            // earlier board.
            item.ResetItem();
            items.emplace_back(item);
        }
    }
    SetupGridContainer();
    UpdateGrid();
    Tween(*gridContainer, Property::Alpha, 0, 1, {.duration = kOpeningSeconds});
}

void CharacterGrid::Clear() {
    // Comes first, since it reaches letters through `characterItems`, which is emptied below. The
    // bar of the drag is not in `highlights`, so it survives for the next board.
    FinishSelecting();
    characterPool->ReturnAllObjectsToPool();
    characterItems.clear();
    for (const Ref<HighlightBar>& bar : std::exchange(highlights, {})) bar->Object().DestroyNow();
    effectContainer->DestroyChildrenNow();
}

void CharacterGrid::SetupGridContainer() {
    // A resize can arrive before the first board does.
    if (!currentBoard) return;
    const Vec2 room = Transform().Size();
    const Vec2 size{currentBoard->cols * maxCellSize, currentBoard->rows * maxCellSize};
    boardContainer->Transform().SetSizeDelta(size);
    // A board of 10 columns and 12 rows with cells of 200 measures 2000 by 2400; in a room of 1000
    // by 1800 the ratios are 0.5 and 0.75, and the smaller wins. The limit of 1 keeps a small
    // board from being enlarged.
    currentScale = std::min({room.x / size.x, room.y / size.y, 1.0f});
    boardContainer->Transform().SetScale(currentScale);
}

void CharacterGrid::UpdateGrid() {
    if (currentBoard) grid->SetupGrid(currentBoard->cols, currentBoard->rows);
    SetProperty(BarContainer(), Property::Alpha, colors.Opacity());
}

// Recolours the bars in `highlights` only; the bar of a drag takes its colour afresh at each
// press.
void CharacterGrid::UpdateHighlights() {
    for (const Ref<HighlightBar>& bar : highlights) bar->SetColor(colors.GetHighlighSelectedtColor());
}

void CharacterGrid::PauseGame() {
    FinishSelecting();
    // A fade from the opening or from an earlier resume would otherwise go on and bring the
    // letters back during the pause.
    StopTweens(*gridContainer);
    SetProperty(*gridContainer, Property::Alpha, 0);
}

void CharacterGrid::ResumeGame() {
    Tween(*gridContainer, Property::Alpha, 1, {.duration = kResumeSeconds});
}

// Marks the word at once, without the growing bar of `ShowWord`. A word that has no placement on
// the board is ignored.
void CharacterGrid::SetWordFound(std::string_view word) {
    if (const auto run = RunOf(word)) HighlightWord(*run, Look::Selected);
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
        HighlightBar& bar = HighlightWord(*run, Look::Hinted);
        // `HighlightWord` has laid the bar over the whole run, so it is shrunk to the first cell
        // before it glides to the last. The letters take their found look right away.
        PositionHighlight(bar, {run->start, run->start});
        bar.GlideTo(CentreOf(run->end), kHintSweepSeconds);
    }
    // The board shakes even if the word has no placement.
    boardContainerAnimator->SetTrigger(Macros::ANIMATION_SHAKE);
}

void CharacterGrid::ShowFanHint(std::span<const Position> cells) {
    effectContainer->Instantiate(highlightFanTemplate);
    boardContainerAnimator->SetTrigger(Macros::ANIMATION_SHAKE);
    // The gust crosses the board from the left.
    for (const Position cell : cells)
        ItemAt(cell).SetDisabled(kHintSweepSeconds * cell.col / currentBoard->cols);
}

Label& CharacterGrid::CreateFloatingText(std::string text, Color color, Position cell) {
    const CharacterGridItem& item = ItemAt(cell);
    // The text hangs outside the scaled board, so the letter's font size has to be multiplied by
    // the scale to look the same.
    const TextStyle style{.font = item.GetFont(), .size = item.characterText->Style().size * currentScale};
    auto& label = effectContainer->AddChild("floatingText", place::Centred(Transform().Size()))
                      .Add<Label>(std::move(text), style);
    label.SetColor(color);
    // The label and the letter have different parents, so only a world position puts one over the
    // other.
    label.Transform().SetWorldPosition(item.Transform().WorldPosition());
    return label;
}

Vec2 CharacterGrid::CentreOf(Position cell) const {
    // Measured from the top left corner with y pointing up, which makes rows negative: with cells
    // of 200, row 1 and column 2 give (500, -300).
    return Vec2{cell.col + 0.5f, -(cell.row + 0.5f)} * maxCellSize;
}

std::optional<CellRun> CharacterGrid::RunOf(std::string_view word) const {
    const Board::WordPlacement* placement = currentBoard->FindPlacement(word);
    if (!placement) return std::nullopt;
    return CellRun{placement->startingPosition, placement->EndingPosition()};
}

HighlightBar& CharacterGrid::CreateNewHighlight() {
    auto& bar = BarContainer()
                    .AddChild("highlight")
                    .Add<HighlightBar>(highlightSprite, maxCellSize + highlightExtraSize);
    // Keeps the bar of the drag above those of the found words. It is null only while that bar
    // itself is being created.
    if (selectingHighlight) selectingHighlight->Object().BringToFront();
    return bar;
}

void CharacterGrid::PositionHighlight(HighlightBar& bar, const CellRun& run) const {
    bar.Place(CentreOf(run.start), CentreOf(run.end));
}

HighlightBar& CharacterGrid::HighlightWord(const CellRun& run, Look look) {
    HighlightBar& bar = CreateNewHighlight();
    // Being on this list is what lets `UpdateHighlights` recolour the bar and `Clear` destroy it.
    highlights.emplace_back(bar);
    PositionHighlight(bar, run);
    bar.SetColor(colors.GetHighlighSelectedtColor());
    SetTextColor(run, look);
    return bar;
}

void CharacterGrid::SetTextColor(const CellRun& run, Look look) {
    for (const Position cell : run.Cells()) {
        CharacterGridItem& item = ItemAt(cell);
        if (look == Look::Normal) item.SetNormal();
        if (look == Look::Highlighted) item.SetHighlighted();
        // A hinted letter counts as found too, so a later drag across it falls back to the found
        // look; the hint effect comes on top.
        if (look == Look::Selected || look == Look::Hinted) item.SetSelected();
        if (look == Look::Hinted) item.HintWord();
    }
}

}  // namespace quendale
