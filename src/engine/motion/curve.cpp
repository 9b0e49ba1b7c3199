/*
 * Maps a number to a value through keys that AddKey holds in strictly ascending order, which the
 * binary search in Evaluate needs.
 */
#include "engine/motion/curve.h"

#include <algorithm>

#include "engine/scene/geometry.h"

namespace quendale {

float Eased(Ease ease, float progress) {
    // Makes the overshoot a tenth of the way.
    constexpr float kBack = 1.70158f;
    const float t = Clamp01(progress);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - rest * rest * rest;
        case Ease::InOut: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        // Passes 1 once rest falls below kBack / (kBack + 1), about 0.63, and is back at 1 when
        // rest is 0.
        case Ease::OutBack: return 1 - rest * rest * ((kBack + 1) * rest - kBack);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

Curve::Curve(std::initializer_list<Key> initial) {
    for (const Key& key : initial) AddKey(key);
}

bool Curve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(keys, key.at, {}, &Key::at);
    if (place != keys.end() && place->at == key.at) return false;
    keys.insert(place, key);
    return true;
}

float Curve::Evaluate(float at) const {
    if (keys.empty()) return 0;
    // Strictly greater, so a place on a key gives that key's value and the divisor below is above
    // 0. Linear keys of 10 at 1 and 20 at 3 give 17.5 at 2.5.
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (at - last.at) / (next->at - last.at)));
}

}  // namespace quendale
