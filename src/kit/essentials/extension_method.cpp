/*
 * Draws random 32-bit numbers from the platform's secure bytes, and compares or places UI
 * rectangles by bringing them into a common space.
 */
#include "kit/essentials/extension_method.h"

#include <cstring>

#include "platform/crypto.h"

namespace quendale {

std::uint32_t ExtensionMethod::SecureRandom::operator()() const {
    result_type number = 0;
    std::memcpy(&number, crypto::RandomBytes(sizeof number).data(), sizeof number);
    return number;
}

Rect ExtensionMethod::WorldRect(const RectTransform& transform) {
    return Rect::Around(transform.WorldPosition(), transform.SizeDelta() * transform.LocalToWorld().Scale());
}

bool ExtensionMethod::Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse) {
    const auto rectOf = [allowInverse](const RectTransform& transform) {
        // Both rectangles pass through here, so with `allowInverse` either one may have a negative
        // size.
        return allowInverse ? Affine().Bounds(WorldRect(transform)) : WorldRect(transform);
    };
    return rectOf(a).Overlaps(rectOf(b));
}

Vec2 UIUtils::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    // If the centre of `from` falls at (30, 10) in `to`'s space and `to`'s own centre is (10, 0),
    // the result is (20, 10).
    return to.WorldToLocal(from.WorldRect().Centre()) - to.LocalRect().Centre();
}

}  // namespace quendale
