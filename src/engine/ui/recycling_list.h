#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/row_lengths.h"
#include "engine/ui/scroller.h"

namespace quendale {

// Keeps one row object and, in a subclass, the views that its constructor collects from it.
class RowHolder {
public:
    explicit RowHolder(SceneObject& root) : root(root) {}
    virtual ~RowHolder() = default;

    SceneObject& Root() const { return *root; }
    // The position that it shows; -1 while it waits to be used again.
    int ItemIndex() const { return index; }

    // Called before and after the row is measured.
    virtual void MarkForRebuild() {}
    virtual void UnmarkForRebuild() {}

private:
    friend class RecyclingList;

    Ref<SceneObject> root;
    int index = -1;
    bool needsBinding = false;
    bool keepsEndEdge = false;
};

struct ListParams {
    ObjectTemplate rowTemplate;
    // The parent of the rows and of nothing else, which fills the viewport. Absent: the list's own object.
    Ref<SceneObject> content;
    // Stands in for the rows that were not measured yet.
    float estimatedRowHeight = 200;
    float gap = 0;
    Insets padding;
};

// Where a row is to come to rest: its `pivot` at `offset` of the viewport, both as fractions from the top.
struct RowAlignment {
    float offset = 0;
    float pivot = 0;
};

// A vertical list of any length that has objects only for the rows in view, and binds them to other positions
// as it scrolls. A row is as wide as the list, and as high as its layout prefers when it is measured, which
// is after it is first bound and on request. Measuring never moves what the player is looking at.
//
// Derive from `ListAdapter`. Its hooks may call any function of the list.
class RecyclingList : public Scroller {
public:
    int ItemCount() const { return lengths.Count(); }
    // Keeps the place and any motion. The rows in view are bound and measured afresh.
    void ResetItems(int count);
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);

    // With `keepEndEdge` a row in view grows upwards, and what is below it stays in place.
    void Remeasure(int index, bool keepEndEdge = false);
    // Holds until the row is measured again.
    void SetRowHeight(int index, float height, bool keepEndEdge = false);

    // Both land exactly, as far as the ends of the list allow.
    void ScrollTo(int index, RowAlignment alignment = {});
    // Refused while the player holds the list, and during another smooth scroll unless `overrideRunning`.
    bool SmoothScrollTo(int index, float seconds, RowAlignment alignment = {}, bool overrideRunning = false);

    // From the top down.
    std::vector<RowHolder*> ShownRows() const;
    RowHolder* ShownRow(int index) const;

protected:
    RecyclingList() : Scroller(Axis::Vertical) {}

    // These two come before the rows in view are bound again.
    virtual void OnItemsReset() {}
    virtual void OnViewportResized() {}

    double ContentLength() const final;
    void PlaceContent() final;

private:
    virtual const ListParams& Params() const = 0;
    virtual std::unique_ptr<RowHolder> MakeHolder(SceneObject& root) = 0;
    virtual void Bind(RowHolder& row) = 0;
    virtual void Measured(RowHolder& row) = 0;

    double RowTop(int index) const { return Params().padding.top + lengths.Start(index); }
    float RowHeight(int index) const { return static_cast<float>(lengths.Length(index) - Params().gap); }
    double OffsetFor(int index, RowAlignment alignment) const;
    // Puts `added` rows in place of `removed` ones, and keeps what is in view in its place.
    void Splice(int index, int removed, int added);
    void RecordHeight(int index, float height, bool keepEndEdge);
    void DoubtAllRows();

    void FillViewport();
    bool IsInView(int index) const;
    void Show(int index, bool keepEndEdge);
    RowHolder& TakeSpareRow();
    void Measure(RowHolder& row, bool keepEndEdge);
    void ReleaseHiddenRows();
    void PlaceRow(const RowHolder& row) const;

    RowLengths lengths;
    std::vector<std::unique_ptr<RowHolder>> rows;
    std::optional<Vec2> viewportSize;
    // The row that `ScrollTo` is bringing into place.
    std::optional<int> landingRow;
    bool placing = false;
    bool unsettled = false;
};

// The base of a list's own class: it says how a row shows a position. `Holder` is made from the row's object.
template <std::derived_from<RowHolder> Holder, std::derived_from<ListParams> Parameters = ListParams>
class ListAdapter : public RecyclingList {
public:
    Parameters parameters;

protected:
    virtual std::unique_ptr<Holder> CreateRow(SceneObject& root) { return std::make_unique<Holder>(root); }
    // Makes a new or recycled row show the position `row.ItemIndex()`.
    virtual void BindRow(Holder& row) = 0;
    virtual void OnRowMeasured(Holder& /*row*/) {}

private:
    const ListParams& Params() const final { return parameters; }
    std::unique_ptr<RowHolder> MakeHolder(SceneObject& root) final { return CreateRow(root); }
    void Bind(RowHolder& row) final { BindRow(static_cast<Holder&>(row)); }
    void Measured(RowHolder& row) final { OnRowMeasured(static_cast<Holder&>(row)); }
};

}  // namespace quendale
