#include "engine/ui/label.h"

#include <limits>

#include "engine/scene/world.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

}  // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

void Label::SetStyle(const TextStyle& value) {
    if (std::exchange(style, value) != value) Invalidate();
}

void Label::SetFont(Font font) {
    if (std::exchange(style.font, font) != font) Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(style.size, size) != size) Invalidate();
}

void Label::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(style.rightToLeft, rightToLeft) != rightToLeft) Invalidate();
}

const TextLayout& Label::Layout() const {
    return SetIn(Transform().Size(), shown);
}

Rect Label::TextBounds() const {
    const Vec2 corner = Transform().LocalRect().min;
    return {corner + Layout().bounds.min, corner + Layout().bounds.max};
}

std::optional<float> Label::PreferredSize(Axis axis) const {
    const TextLayout& layout = axis == Axis::Vertical && style.wrap
                                   ? SetIn({Transform().Size().x, kUnbounded}, wrapped)
                                   : SetIn({kUnbounded, kUnbounded}, unbounded);
    return std::ceil(layout.bounds.Size()[axis]);
}

TextLayout Label::LayoutAt(float width, float size) const {
    TextStyle resolved = style;
    if (!resolved.font) resolved.font = Font::Default();
    resolved.size = size;
    resolved.minSize = 0;
    return LayOutText(utf8::Decode(text), resolved, {style.wrap ? width : kUnbounded, kUnbounded});
}

void Label::Paint(const Painter& painter) const {
    if (text.empty() || Tint().a == 0) return;
    const Font font = style.font ? style.font : Font::Default();
    const Vec2 corner = Transform().LocalRect().min;
    const TextLayout& layout = Layout();
    for (const TextLayout::Letter& each : layout.letters) {
        if (each.letter > U' ')
            painter.Draw(GlyphShape{font, each.letter, layout.size, corner + each.origin}, Tint());
    }
}

void Label::OnResized() {
    if (wrapped && wrapped->box.x != Transform().Size().x) MarkLayoutDirty(Object());
}

void Label::Invalidate() {
    shown = unbounded = wrapped = std::nullopt;
    InvalidatePicture();
    MarkLayoutDirty(Object());
}

const TextLayout& Label::SetIn(Vec2 box, std::optional<Setting>& cache) const {
    if (!cache || cache->box != box) {
        TextStyle resolved = style;
        if (!resolved.font) resolved.font = Font::Default();
        cache = Setting{box, LayOutText(utf8::Decode(text), resolved, box)};
    }
    return cache->layout;
}

}  // namespace quendale
