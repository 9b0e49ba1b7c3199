/*
 * Follows one pointer from press to release and turns its path into a word. The press opens `drag`
 * with a run of one cell, each move replaces that run, and the release closes it and asks the game
 * manager whether the word counts. A cancelled pointer or a disabled grid ends the drag without
 * asking. Letters, bar and word display all follow the run held in `drag`.
 */
#include <algorithm>
#include <utility>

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
    // A second finger is ignored while the first one is dragging.
    if (drag || !(GameIs(PLAYING) || GameIs(BOARD_ACTIVE))) return;
    const CharacterGridItem* item = GetCharacterItemAtPosition(pointer.position);
    if (!item || item->IsHidden()) return;

    const Position cell{item->Row, item->Col};
    drag = {pointer.id, {cell, cell}};
    selectingHighlight->Object().SetActive(true);
    PositionHighlight(*selectingHighlight, drag->run);
    selectingHighlight->SetColor(colors.GetHighlightColor());
    SetTextColor(drag->run, Look::Highlighted);
    UpdateSelectedWord();
    SoundManager::Instance().Play(SOUND_ID::HIGHLIGHT);
}

void CharacterGrid::OnDrag(const PointerEvent& pointer) {
    if (!IsDragging(pointer) || !GameIs(PLAYING)) return;
    UpdateSelectingHighlight(pointer.position);
    UpdateSelectedWord();
}

void CharacterGrid::OnPointerUp(const PointerEvent& pointer) {
    if (!IsDragging(pointer)) return;
    // Copied, because `FinishSelecting` empties `drag`. The letters return to normal there before
    // `ShowWord` gives them the found look.
    const CellRun run = drag->run;
    FinishSelecting();
    if (!GameManager::Instance().OnWordSelected(GetWord(run))) return;
    ShowWord(run);
    SoundManager::Instance().Play(SOUND_ID::WORD_FOUND);
}

void CharacterGrid::OnPointerCancel(const PointerEvent& pointer) {
    if (IsDragging(pointer)) FinishSelecting();
}

void CharacterGrid::OnDisable() {
    // An open drag also proves that `Initialize` has run and the bar exists.
    if (drag) FinishSelecting();
}

void CharacterGrid::UpdateSelectingHighlight(Vec2 screenPoint) {
    const CharacterGridItem* target = GetCharacterItemAtPosition(screenPoint);
    // Off the board or over a removed letter, the last run stays as it was.
    if (!target || target->IsHidden()) return;
    const CellRun run = CellRun::Towards(drag->run.start, {target->Row, target->Col}, currentBoard->cols);
    // Moves within one cell end here, so they neither restart the glide nor repeat the sound.
    if (run == drag->run) return;

    // A letter that stays in the run does not pop again.
    const std::vector<Position> cells = run.Cells();
    // The exchange stores the new run and hands back the old one. When columns 0 to 3 shrink to 0
    // to 1, the letters in 2 and 3 go back to normal.
    for (const Position cell : std::exchange(drag->run, run).Cells()) {
        if (std::ranges::count(cells, cell) == 0) ItemAt(cell).SetNormal();
    }
    SetTextColor(run, Look::Highlighted);
    selectingHighlight->GlideTo(CentreOf(run.end), kFollowSeconds);
    SoundManager::Instance().Play(SOUND_ID::HIGHLIGHT);
}

void CharacterGrid::UpdateSelectedWord() {
    if (!drag) return selectedWord->Clear();
    selectedWord->background->SetColor(selectingHighlight->GetColor());
    selectedWord->SetSelectedWord(GetWord(drag->run));
}

void CharacterGrid::FinishSelecting() {
    // `drag` is emptied first, so that `UpdateSelectedWord` below clears the display instead of
    // filling it again. Found letters keep their found look.
    if (const auto finished = std::exchange(drag, std::nullopt)) SetTextColor(finished->run, Look::Normal);
    selectingHighlight->Object().SetActive(false);
    UpdateSelectedWord();
}

// The found word's bar grows out of the one that followed the finger.
void CharacterGrid::ShowWord(const CellRun& run) {
    HighlightBar& bar = HighlightWord(run, Look::Selected);
    // `HighlightWord` has already set the final colour. It is read here as the goal of the tween,
    // which starts from the colour of the hidden drag bar.
    const Color found = bar.GetColor();
    bar.SetColor(selectingHighlight->GetColor());
    TweenColor(bar, found, {.duration = kFoundSeconds});
    Tween(bar.Object(), Property::ScaleY, kFoundSwell, 1, {.duration = kFoundSeconds, .ease = Ease::OutBack});
}

const CharacterGridItem* CharacterGrid::GetCharacterItemAtPosition(Vec2 screenPoint) const {
    const RectTransform& cells = gridContainer->Transform();
    const Rect area = cells.LocalRect();
    // Local coordinates leave out the board's scale, so the unscaled `maxCellSize` is the right
    // divisor below.
    const Vec2 point = cells.WorldToLocal(screenPoint);
    if (!area.Contains(point)) return nullptr;
    // Rows count down from the top edge. A point exactly on the far edge would give one index too
    // many: 1000 / 200 is 5 on a board of 5 columns, and is cut to 4.
    return &ItemAt(
        {std::min(static_cast<int>((area.max.y - point.y) / maxCellSize), currentBoard->rows - 1),
         std::min(static_cast<int>((point.x - area.min.x) / maxCellSize), currentBoard->cols - 1)});
}

std::string CharacterGrid::GetWord(const CellRun& run) const {
    std::u32string letters;
    for (const Position cell : run.Cells()) letters += currentBoard->boardCharacters[cell.row][cell.col];
    return utf8::Encode(letters);
}

}  // namespace quendale
