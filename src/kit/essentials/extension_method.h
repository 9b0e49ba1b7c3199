#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/rect_transform.h"

namespace quendale::ExtensionMethod {

// The system's secure random source, in the form that the standard algorithms take.
struct SecureRandom {
    using result_type = std::uint32_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const;
};

// Every order is equally likely, and none can be foreseen.
template <class List>
void Shuffle(List& list) {
    std::ranges::shuffle(list, SecureRandom());
}

// The size delta at its scale on the display, centred on the pivot.
Rect WorldRect(const RectTransform& transform);
// Of the world rectangles; touching edges do not overlap. `allowInverse` first rights one of negative size.
bool Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse = false);

}  // namespace quendale::ExtensionMethod

namespace quendale::UIUtils {

// The anchored position that puts a centred child of `to` over the centre of `from`.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

}  // namespace quendale::UIUtils
