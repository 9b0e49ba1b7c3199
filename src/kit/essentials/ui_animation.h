#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace quendale {

class Label;

// Takes one property of its object from a start value to an end value, once or in a loop. An object may carry
// several.
class UIAnimation : public Component {
public:
    enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
    enum class LoopType { None, Repeat, Reverse };
    enum class Style { Linear, EaseIn, EaseOut, Custom };

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    // The start value shows as soon as it is played, also during the delay.
    bool startOnFirstFrame = false;
    // The start value is read from the object when it is played.
    bool useCurrentFrom = false;
    bool playOnStart = false;
    bool destroyOnFinish = false;
    // The easing of the custom style.
    Curve animationCurve;
    float fromValue = 0;
    float toValue = 0;
    quendale::Color fromColor;
    quendale::Color toColor;
    // Not called for a loop.
    std::function<void(SceneObject&)> OnAnimationFinished;

    void Play();
    // The object stays as it is.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

private:
    // Sets up the element's first animation of its type, or a new one, to remove itself when it has run. The
    // caller plays it. Without `from` it starts at the element's current value.
    template <class Value>
    struct Factory {
        UIAnimation& operator()(SceneObject& element, Value to, float duration) const {
            UIAnimation& animation = (*this)(element, to, to, duration);
            animation.useCurrentFrom = true;
            return animation;
        }

        UIAnimation& operator()(SceneObject& element, Value from, Value to, float duration) const {
            UIAnimation& animation = Prepare(element, type, duration);
            animation.SetEnds(from, to);
            return animation;
        }

        Type type;
    };

public:
    // Called as functions: `UIAnimation::Alpha(card, 0, 1, 0.5f).Play()`.
    static constexpr Factory<float> PositionX{Type::PositionX};
    static constexpr Factory<float> PositionY{Type::PositionY};
    static constexpr Factory<float> ScaleX{Type::ScaleX};
    static constexpr Factory<float> ScaleY{Type::ScaleY};
    static constexpr Factory<float> RotationZ{Type::RotationZ};
    static constexpr Factory<float> Width{Type::Width};
    static constexpr Factory<float> Height{Type::Height};
    static constexpr Factory<float> Alpha{Type::Alpha};
    static constexpr Factory<quendale::Color> Color{Type::Color};

    // Fades the label out, and in again with the new text. This one plays at once.
    static void SwapText(Label& label, std::string newText, float duration);

    static UIAnimation* GetAnimation(const SceneObject& element, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(const SceneObject& element, std::string_view id);
    static void PlayAllById(const SceneObject& element, std::string_view id);
    static void StopAllById(const SceneObject& element, std::string_view id);
    static void DestroyAllAnimations(const SceneObject& element);

private:
    static UIAnimation& Prepare(SceneObject& element, Type type, float duration);
    void SetEnds(float from, float to);
    void SetEnds(quendale::Color from, quendale::Color to);

    void OnStart() override;
    void OnFrame() override;

    bool FindPart();
    void Begin();
    void Finish();
    void Remove();
    float EasedAt(float time) const;
    void ReadStart();
    void Apply(float time);

    bool isPlaying = false;
    float elapsedTime = 0;
    Ref<CanvasGroup> addedCanvasGroup;
};

}  // namespace quendale
