#include <algorithm>

#include "engine/motion/tween.h"
#include "game/config/sound_manager.h"
#include "game/play/character_grid.h"
#include "game/play/game_manager.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

using enum GameManager::GAME_STATE;

constexpr float kFollowSeconds = 0.1f;
constexpr float kFoundSeconds = 0.35f;
constexpr float kFoundSwell = 1.3f;

bool GameIs(GameManager::GAME_STATE state) {
    return GameManager::Instance().ActiveGameState() == state;
}

}  // namespace

void CharacterGrid::OnPointerDown(const PointerEvent& pointer) {
    if (drag || !(GameIs(PLAYING) || GameIs(BOARD_ACTIVE))) return;
    const std::optional<Position> cell = CellUnder(pointer);
    if (!cell) return;

    drag = {pointer.id, {*cell, *cell}};
    selectingHighlight->Object().SetActive(true);
    selectingHighlight->Place(CentreOf(*cell), CentreOf(*cell));
    selectingHighlight->SetColor(colors.GetHighlightColor());
    selectedWord->background->SetColor(selectingHighlight->GetColor());
    Select(drag->run);
}

void CharacterGrid::OnDrag(const PointerEvent& pointer) {
    if (!IsDragging(pointer) || !GameIs(PLAYING)) return;
    const std::optional<Position> target = CellUnder(pointer);
    if (!target) return;
    const CellRun run = CellRun::Towards(drag->run.start, *target, currentBoard->cols);
    if (run != drag->run) Select(run);
}

void CharacterGrid::OnPointerUp(const PointerEvent& pointer) {
    if (!IsDragging(pointer)) return;
    const CellRun run = drag->run;
    FinishSelecting();
    if (!GameManager::Instance().OnWordSelected(GetWord(run))) return;

    // The found word's bar grows out of the one that followed the finger.
    HighlightBar& bar = ShowWord(run);
    const Color found = bar.GetColor();
    bar.SetColor(selectingHighlight->GetColor());
    TweenColor(bar, found, {.duration = kFoundSeconds});
    Tween(bar.Object(), Property::ScaleY, kFoundSwell, 1, {.duration = kFoundSeconds, .ease = Ease::OutBack});
    SoundManager::Instance().Play(SOUND_ID::WORD_FOUND);
}

void CharacterGrid::OnPointerCancel(const PointerEvent& pointer) {
    if (IsDragging(pointer)) FinishSelecting();
}

void CharacterGrid::Select(const CellRun& run) {
    const std::vector<Position> cells = run.Cells();
    for (const Position cell : drag->run.Cells()) {
        if (std::ranges::count(cells, cell) == 0) ItemAt(cell).SetNormal();
    }
    for (const Position cell : cells) ItemAt(cell).SetHighlighted();
    drag->run = run;

    selectingHighlight->GlideTo(CentreOf(run.end), kFollowSeconds);
    selectedWord->SetSelectedWord(GetWord(run));
    SoundManager::Instance().Play(SOUND_ID::HIGHLIGHT);
}

void CharacterGrid::FinishSelecting() {
    if (const auto finished = std::exchange(drag, std::nullopt)) {
        for (const Position cell : finished->run.Cells()) ItemAt(cell).SetNormal();
    }
    selectingHighlight->Object().SetActive(false);
    selectedWord->Clear();
}

std::optional<Position> CharacterGrid::CellUnder(const PointerEvent& pointer) const {
    const RectTransform& cells = gridContainer->Transform();
    const Rect area = cells.LocalRect();
    const Vec2 point = cells.WorldToLocal(pointer.position);
    if (!area.Contains(point)) return std::nullopt;

    const Position cell{std::min(static_cast<int>((area.max.y - point.y) / maxCellSize), currentBoard->rows - 1),
                        std::min(static_cast<int>((point.x - area.min.x) / maxCellSize), currentBoard->cols - 1)};
    return ItemAt(cell).IsHidden() ? std::nullopt : std::optional(cell);
}

std::string CharacterGrid::GetWord(const CellRun& run) const {
    std::u32string letters;
    for (const Position cell : run.Cells()) letters += currentBoard->boardCharacters[cell.row][cell.col];
    return utf8::Encode(letters);
}

}  // namespace quendale
