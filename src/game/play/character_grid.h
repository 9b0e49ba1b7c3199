#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/pointer_target.h"
#include "game/play/cell_run.h"
#include "game/play/character_grid_item.h"
#include "game/play/grid_renderer.h"
#include "game/play/highlight_bar.h"
#include "game/play/highlight_colors.h"
#include "game/play/selected_word.h"
#include "kit/essentials/object_pool.h"

namespace quendale {

// Shows the board's letters and turns a drag into a selection. Everything on it is laid out with cells of
// `maxCellSize`, and the whole is scaled to fit the grid's rectangle.
class CharacterGrid : public PointerTarget {
public:
    enum class HighlighPosition { AboveLetters, BelowLetters };

    float maxCellSize = 200;
    Ref<SelectedWord> selectedWord;
    // The grid moves it under the cells.
    Ref<GridRenderer> grid;
    ObjectTemplate letterTemplate;
    // Of a letter from the middle of its cell.
    Vec2 letterOffsetInCell;
    HighlighPosition highlightPosition = HighlighPosition::BelowLetters;
    Sprite highlightSprite;
    // How much thicker than a cell a bar is; negative for thinner.
    float highlightExtraSize = 0;
    HighlightColors colors;
    // Removes itself.
    ObjectTemplate highlightFanTemplate;
    // Has the trigger "Shake".
    Ref<Animator> boardContainerAnimator;

    // Once, when the fields above are filled.
    void Initialize();
    void Setup(std::shared_ptr<const Board> board);
    void UpdateGrid();
    void UpdateHighlights();

    // As the board is shown, in the units of the grid's rectangle.
    float CellFullWidth() const { return maxCellSize * currentScale; }

    void SetWordFound(std::string_view word);
    void ShowLetterHint(int column, int row) { ItemAt({row, column}).HintLetter(); }
    // On every cell that holds this letter.
    void ShowLetterHint(char32_t letter);
    void ShowWordHint(std::string_view word);
    void ShowFanHint(std::span<const Position> cells);
    // A text over that cell, in the look of its letter. It goes with the board at the latest.
    Label& CreateFloatingText(std::string text, Color color, Position cell);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerCancel(const PointerEvent& pointer) override;

private:
    enum class Look { Normal, Highlighted, Selected, Hinted };

    struct Drag {
        int pointerId = 0;
        CellRun run;
    };

    void OnDisable() override;
    void OnResized() override { SetupGridContainer(); }

    void Clear();
    SceneObject& CreateContainer(std::string name);
    SceneObject& BarContainer() const;
    void SetupGridContainer();
    void PauseGame();
    void ResumeGame();

    CharacterGridItem& ItemAt(Position cell) const { return *characterItems.at(cell.row).at(cell.col); }
    Vec2 CentreOf(Position cell) const;
    // Null beside the board.
    const CharacterGridItem* GetCharacterItemAtPosition(Vec2 screenPoint) const;
    std::optional<CellRun> RunOf(std::string_view word) const;
    std::string GetWord(const CellRun& run) const;

    bool IsDragging(const PointerEvent& pointer) const { return drag && drag->pointerId == pointer.id; }
    void UpdateSelectingHighlight(Vec2 screenPoint);
    void UpdateSelectedWord();
    void SetTextColor(const CellRun& run, Look look);
    void FinishSelecting();

    HighlightBar& CreateNewHighlight();
    void PositionHighlight(HighlightBar& bar, const CellRun& run) const;
    HighlightBar& HighlightWord(const CellRun& run, Look look);
    // For a word that the player has just dragged over.
    void ShowWord(const CellRun& run);

    std::shared_ptr<const Board> currentBoard;
    Ref<SceneObject> boardContainer;
    Ref<SceneObject> gridContainer;
    Ref<SceneObject> gridOverlayContainer;
    // Only when the bars lie below the letters.
    Ref<SceneObject> gridUnderlayContainer;
    Ref<SceneObject> effectContainer;
    std::optional<ObjectPool> characterPool;
    // By row, then by column.
    std::vector<std::vector<Ref<CharacterGridItem>>> characterItems;
    // Of the found words.
    std::vector<Ref<HighlightBar>> highlights;
    float currentScale = 1;
    Ref<HighlightBar> selectingHighlight;
    std::optional<Drag> drag;
};

}  // namespace quendale
