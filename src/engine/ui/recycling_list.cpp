/*
 * Fills the viewport of a list with a small pool of row objects, giving each the position it
 * should show and placing it relative to the offset. The public calls change the row lengths or
 * the offset first and then run PlaceContent, which binds and measures until the rows in view stop
 * changing. Hooks run inside that pass and may call back into the list: such calls update the data
 * at once, but the nested PlaceContent returns immediately and the `unsettled` flag asks the outer
 * pass for another round.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/layout.h"
#include "engine/ui/place.h"
#include "platform/console.h"

namespace quendale {
namespace {

constexpr int kSpare = -1;
// Measuring can bring other rows into view. It settles in two or three rounds unless the hooks keep stirring.
constexpr int kMostRounds = 8;
// Rows without a height would all be in view at once.
constexpr float kLeastRowHeight = 1;
// A row that shows less than this is out of view, so that rounding binds no neighbour.
constexpr double kSliver = 0.001;

}  // namespace

// Only the tail is spliced: going from 10 rows to 7 removes rows 7 to 9, going from 7 to 10 adds
// three. The other rows keep their last lengths as estimates, so the offset still points at about
// the same place. A negative count throws in Splice before anything changes.
void RecyclingList::ResetItems(int count) {
    const int kept = std::min(count, ItemCount());
    Splice(kept, ItemCount() - kept, count - kept);
    DoubtAllRows();
    OnItemsReset();
    PlaceContent();
}

void RecyclingList::InsertItems(int index, int count) {
    Splice(index, 0, count);
    PlaceContent();
}

void RecyclingList::RemoveItems(int index, int count) {
    Splice(index, count, 0);
    PlaceContent();
}

void RecyclingList::Remeasure(int index, bool keepEndEdge) {
    // A row that is only now coming into view has no edge to keep.
    if (RowHolder* row = ShownRow(index)) row->keepsEndEdge = keepEndEdge && !placing;
    // The old length stays in use as an estimate until Show measures the row, which for a row out
    // of view is when it next comes into view.
    lengths.Doubt(index);
    unsettled = true;
    PlaceContent();
}

// A row without an object ignores the caller's choice: if it starts above the viewport's top the
// offset moves with its growth, otherwise it grows downwards, so what is in view stays put.
void RecyclingList::SetRowHeight(int index, float height, bool keepEndEdge) {
    RecordHeight(index, height, ShownRow(index) ? keepEndEdge : RowTop(index) < Offset());
    PlaceContent();
}

void RecyclingList::ScrollTo(int index, RowAlignment alignment) {
    landingRow = index;
    // Each round measures the rows around the target, which corrects where that lies.
    for (int round = 0; round < kMostRounds; ++round) {
        // SetOffset places the rows and measures them, which can move the target. Once a round
        // changes no length, the same sum gives the same double, so the exact comparison below
        // ends the loop.
        SetOffset(OffsetFor(index, alignment));
        if (Offset() == Clamped(OffsetFor(index, alignment))) break;
    }
    landingRow.reset();
}

bool RecyclingList::SmoothScrollTo(int index, float seconds, RowAlignment alignment, bool overrideRunning) {
    if (IsSmoothScrolling() && !overrideRunning) return false;
    // The target is worked out anew on each step, because rows measured on the way change where it
    // lies. ScrollTo then lands on it exactly.
    return Glide([=, this] { return OffsetFor(index, alignment); }, seconds,
                 [=, this] { ScrollTo(index, alignment); });
}

std::vector<RowHolder*> RecyclingList::ShownRows() const {
    std::vector<RowHolder*> shown;
    for (const auto& row : rows) {
        if (row->index != kSpare) shown.push_back(row.get());
    }
    std::ranges::sort(shown, {}, &RowHolder::index);
    return shown;
}

RowHolder* RecyclingList::ShownRow(int index) const {
    const auto found = std::ranges::find(rows, index, &RowHolder::index);
    // Spare holders all carry -1, so without this test a search for -1 would return one of them.
    return index == kSpare || found == rows.end() ? nullptr : found->get();
}

double RecyclingList::ContentLength() const {
    // Each stored length includes the gap after its row, so the last gap is taken off. Two rows of
    // 100 with a gap of 5 and padding of 10 at both ends give 220 - 5 + 10 = 225.
    return ItemCount() == 0 ? 0 : RowTop(ItemCount()) - Params().gap + Params().padding.bottom;
}

void RecyclingList::PlaceContent() {
    if (placing || !IsActiveAndEnabled() || !Params().rowTemplate) return;
    placing = true;
    console::Guard("recycling list", [this] { FillViewport(); });
    placing = false;

    // Placing waits until the offset and lengths have settled, since each correction moves every
    // row. Objects are switched off only now, so a holder released and taken again within the pass
    // is not toggled in between.
    std::size_t order = 0;
    for (const RowHolder* row : ShownRows()) {
        PlaceRow(*row);
        row->Root().SetSiblingIndex(order++);
    }
    for (const auto& row : rows) row->Root().SetActive(row->index != kSpare);
    UpdateLayout();
}

double RecyclingList::OffsetFor(int index, RowAlignment alignment) const {
    if (ItemCount() == 0) return 0;
    index = std::clamp(index, 0, ItemCount() - 1);
    // With both fractions at 0.5, a row of 200 at 1000 in a viewport of 800 gives 1000 + 100 - 400
    // = 700, which centres it. The result may lie outside the scrollable range.
    return RowTop(index) + RowHeight(index) * alignment.pivot - ViewportLength() * alignment.offset;
}

void RecyclingList::Splice(int index, int removed, int added) {
    if (index < 0 || removed < 0 || added < 0 || removed > ItemCount() - index) {
        throw std::out_of_range("no such rows in the list");
    }
    const double above = Offset() - RowTop(index);
    const double estimate = std::max(Params().estimatedRowHeight, kLeastRowHeight) + Params().gap;
    // Must run while the old lengths still stand. With the offset 600 past the splice, removing
    // 300 and adding two rows estimated at 205 shifts it by 410 - 300 = 110. If the removed rows
    // reach beyond the viewport's top, only the 600 above it are subtracted.
    if (above > 0) ShiftOffset(added * estimate - std::min(above, RowTop(index + removed) - RowTop(index)));
    lengths.Remove(index, removed);
    lengths.Insert(index, added, estimate);

    for (RowHolder* row : ShownRows()) {
        if (row->index < index) continue;
        // Holders of removed rows become spare and later ones follow their items: after removing 2
        // rows at 3, the holder of 7 shows 5. Doubt takes the new index, so the lengths must be
        // spliced before this loop.
        row->index = row->index < index + removed ? kSpare : row->index + added - removed;
        row->needsBinding = true;
        if (row->index != kSpare) lengths.Doubt(row->index);
    }
    unsettled = true;
}

void RecyclingList::RecordHeight(int index, float height, bool keepEndEdge) {
    const double length = static_cast<double>(std::max(height, kLeastRowHeight)) + Params().gap;
    const double growth = length - lengths.Length(index);
    lengths.SetMeasured(index, length);
    // A row estimated at 200 and measured at 260 grows by 60. Moving the offset by the same 60
    // leaves everything below the row where it was and pushes its top edge up.
    if (keepEndEdge) ShiftOffset(growth);
    unsettled = unsettled || growth != 0;
}

void RecyclingList::DoubtAllRows() {
    lengths.DoubtAll();
    for (const auto& row : rows) row->needsBinding = true;
}

// Works outwards from one row that stays where it is, so that the heights found on the way move nothing
// that is in view already.
void RecyclingList::FillViewport() {
    // A row's width follows the viewport, so a new size makes every measured height doubtful. The
    // first pass has no earlier size and skips this.
    const std::optional<Vec2> sizeBefore = std::exchange(viewportSize, Transform().Size());
    if (sizeBefore && sizeBefore != viewportSize) {
        DoubtAllRows();
        OnViewportResized();
    }

    for (int round = 0; round == 0 || (unsettled && round < kMostRounds); ++round) {
        unsettled = false;
        // Clamping waits for rest, since doing it during a drag or bounce would cut the elastic
        // stretch short.
        if (!IsMoving()) ShiftOffset(Clamped(Offset()) - Offset());
        ReleaseHiddenRows();

        const std::vector<RowHolder*> shown = ShownRows();
        const int steady = landingRow && IsInView(*landingRow) ? *landingRow
                           : shown.empty() ? lengths.IndexAt(Offset() + kSliver - Params().padding.top)
                                           : shown.front()->index;
        // Rows from the steady one down grow downwards and rows above it grow upwards, so neither
        // direction moves the steady row's top. IsInView is asked again after each row because a
        // measured height changes how many still fit.
        for (int index = steady; IsInView(index); ++index) Show(index, false);
        for (int index = steady - 1; IsInView(index); --index) Show(index, true);
    }
}

bool RecyclingList::IsInView(int index) const {
    // The next row's top includes the gap, so a row stays in view until its gap has left too. The
    // index test also rejects -1, on which ReleaseHiddenRows relies.
    return index >= 0 && index < ItemCount() && RowTop(index + 1) > Offset() + kSliver &&
           RowTop(index) < Offset() + ViewportLength() - kSliver;
}

void RecyclingList::Show(int index, bool keepEndEdge) {
    RowHolder* row = ShownRow(index);
    if (!row) {
        row = &TakeSpareRow();
        row->index = index;
        row->needsBinding = true;
    }
    // The flag is cleared before Bind so that a hook which splices the list can set it again.
    if (std::exchange(row->needsBinding, false)) {
        PlaceRow(*row);
        row->Root().SetActive(true);
        Bind(*row);
    }
    // Bind may have moved this holder to another position or made it spare. Checking the index
    // first leaves it to the next round and keeps IsMeasured from being asked about a row that may
    // be gone.
    if (row->index == index && !lengths.IsMeasured(index)) Measure(*row, keepEndEdge);
}

RowHolder& RecyclingList::TakeSpareRow() {
    const auto spare = std::ranges::find(rows, kSpare, &RowHolder::index);
    if (spare != rows.end()) return **spare;
    SceneObject& parent = Params().content ? *Params().content : Object();
    // The pool only grows, up to the most rows needed at once. Holders are owned by pointer, so
    // references to them survive the vector's growth.
    return *rows.emplace_back(MakeHolder(parent.Instantiate(Params().rowTemplate)));
}

void RecyclingList::Measure(RowHolder& row, bool keepEndEdge) {
    row.MarkForRebuild();
    UpdateLayout();
    const float height = PreferredSize(row.Root(), Axis::Vertical);
    row.UnmarkForRebuild();
    // The exchange comes first so that a request from Remeasure is used up by one measurement even
    // when `keepEndEdge` is already true.
    RecordHeight(row.index, height, std::exchange(row.keepsEndEdge, false) || keepEndEdge);
    Measured(row);
}

void RecyclingList::ReleaseHiddenRows() {
    for (const auto& row : rows) {
        if (!IsInView(row->index)) row->index = kSpare;
    }
}

// Rows are placed against the viewport, never against the whole length, which a float could not hold exactly.
void RecyclingList::PlaceRow(const RowHolder& row) const {
    Insets insets = Params().padding;
    // The subtraction is done in doubles and only the small result is narrowed.
    insets.top = static_cast<float>(RowTop(row.index) - Offset());
    row.Root().Transform().SetPlacement(place::Top(RowHeight(row.index), insets));
}

}  // namespace quendale
