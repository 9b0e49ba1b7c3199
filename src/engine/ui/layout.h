#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

// Automatic layout. Widths are settled first, then heights, which may depend on them. It runs at the end of
// a frame and only where something changed.
namespace quendale {

// A component that knows how much room its object wants.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual std::optional<float> PreferredSize(Axis axis) const = 0;
    // Whether it can make do with less when a row or column is overfull.
    virtual bool CanShrink() const { return false; }
};

// A component that sets the size of its object or the places of its children.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnResized() override;
};

// What an object asks of the row or column it stands in. It overrules the object's other sources.
struct LayoutWish {
    std::optional<float> width;
    std::optional<float> height;
    // Its share of the room that is left over along the row or column. It then starts from its stated
    // length, or from nothing, so that equal shares give equal lengths.
    float grow = 0;
    // Keeps its own placement.
    bool ignored = false;

    friend bool operator==(const LayoutWish&, const LayoutWish&) = default;
};

class LayoutElement : public Component {
public:
    explicit LayoutElement(LayoutWish wish = {}) : wish(wish) {}

    const LayoutWish& Wish() const { return wish; }
    void SetWish(const LayoutWish& value);
    void SetPreferredSize(Axis axis, std::optional<float> length);

private:
    void OnEnable() override;

    LayoutWish wish;
};

// Gives its object the size that the object's sources prefer, along the chosen axes. Not for the children
// of a layout group, which sizes them itself.
class ContentSizeFitter : public LayoutController {
public:
    explicit ContentSizeFitter(Axis axis) : fitsWidth(axis == Axis::Horizontal), fitsHeight(!fitsWidth) {}
    ContentSizeFitter() = default;

    void Arrange(Axis axis) override;

private:
    bool fitsWidth = true;
    bool fitsHeight = true;
};

// The length stated by the object's `LayoutElement`, if any.
std::optional<float> StatedSize(const SceneObject& object, Axis axis);
// The stated length, or else the largest that one of its sources prefers, or else the one it has.
float PreferredSize(const SceneObject& object, Axis axis);

// Says that the object may want another size, or that its children may need new places.
void MarkLayoutDirty(SceneObject& object);
// Does all pending layout at once, for code that has to read the result.
void UpdateLayout();

}  // namespace quendale
