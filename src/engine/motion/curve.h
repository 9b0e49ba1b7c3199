#pragma once

#include <initializer_list>
#include <vector>

namespace quendale {

enum class Ease {
    Linear,
    // Cubic.
    In,
    Out,
    InOut,
    // Level at both ends: 3t² - 2t³.
    Smooth,
    // Overshoots a little and settles.
    OutBack,
    // Keeps the old value until the very end.
    Step,
};

// Shapes a progress from 0 to 1.
float Eased(Ease ease, float progress);

// A value that depends on a time or on any other number. It is level before its first and after its last key.
class Curve {
public:
    struct Key {
        float at = 0;
        float value = 0;
        // How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> initial);

    // Keys may come in any order. One at a place that has a key already is refused.
    bool AddKey(Key key);
    // 0 without keys.
    float Evaluate(float at) const;
    // The place of the last key; 0 without keys.
    float End() const { return keys.empty() ? 0 : keys.back().at; }

private:
    std::vector<Key> keys;
};

}  // namespace quendale
