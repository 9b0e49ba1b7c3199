#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace quendale {

// Shows a UTF-8 text in its object's rectangle. Without a font of its own it uses the default one.
class Label : public Graphic, public LayoutSource {
public:
    explicit Label(std::string text = {}, TextStyle style = {}) : text(std::move(text)), style(style) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFont(Font font);
    void SetFontSize(float size);
    void SetRightToLeft(bool rightToLeft);

    // The text as it is set in the current rectangle.
    const TextLayout& Layout() const;
    // Around the set text, in local space.
    Rect TextBounds() const;

    // The room that the text takes at its full size: on one line, or wrapped to the current width.
    std::optional<float> PreferredSize(Axis axis) const override;
    // The text at type of `size` and no smaller, wrapped to `width` if it wraps, however tall.
    TextLayout LayoutAt(float width, float size) const;
    bool CanShrink() const override { return true; }

    void Paint(const Painter& painter) const override;

private:
    struct Setting {
        Vec2 box;
        TextLayout layout;
    };

    void OnResized() override;
    void OnEnable() override { MarkLayoutDirty(Object()); }
    void Invalidate();
    const TextLayout& SetIn(Vec2 box, std::optional<Setting>& cache) const;

    std::string text;
    TextStyle style;
    mutable std::optional<Setting> shown;
    mutable std::optional<Setting> unbounded;
    mutable std::optional<Setting> wrapped;
};

}  // namespace quendale
