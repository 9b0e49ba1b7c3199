#include "kit/essentials/ui_animation.h"

#include <algorithm>
#include <utility>

#include "engine/motion/track.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "kit/essentials/component_ext.h"
#include "platform/console.h"

namespace quendale {
namespace {

Property PropertyOf(UIAnimation::Type type) {
    using enum UIAnimation::Type;
    switch (type) {
        case PositionX: return Property::PositionX;
        case PositionY: return Property::PositionY;
        case ScaleX: return Property::ScaleX;
        case ScaleY: return Property::ScaleY;
        case RotationZ: return Property::Rotation;
        case Width: return Property::Width;
        case Height: return Property::Height;
        default: return Property::Alpha;
    }
}

}  // namespace

void UIAnimation::Play() {
    if (!FindPart()) return;
    if (useCurrentFrom) ReadStart();
    if (startOnFirstFrame) Apply(0);

    Stop();
    if (startDelay > 0) {
        ComponentExt::DelayedInvoke(
            *this, [this] { Begin(); }, startDelay);
    } else {
        Begin();
    }
}

void UIAnimation::Stop() {
    StopAllRoutines();
    isPlaying = false;
}

void UIAnimation::SwapText(Label& label, std::string newText, float duration) {
    const UIAnimation* underWay = GetAnimation(label.Object(), Type::Color);
    // In the middle of another swap the label's own colour is the more opaque end of that one.
    quendale::Color shown = label.GetColor();
    if (underWay && underWay->IsPlaying()) shown.a = std::max(underWay->fromColor.a, underWay->toColor.a);

    UIAnimation& fadeOut = Color(label.Object(), shown, shown.WithAlpha(0), duration / 2);
    fadeOut.OnAnimationFinished = [newText = std::move(newText), shown, duration](SceneObject& element) {
        element.Require<Label>().SetText(newText);
        Color(element, shown, duration / 2).Play();
    };
    fadeOut.Play();
}

UIAnimation* UIAnimation::GetAnimation(const SceneObject& element, Type type) {
    for (UIAnimation* animation : element.GetAll<UIAnimation>()) {
        if (animation->type == type) return animation;
    }
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(const SceneObject& element, std::string_view id) {
    std::vector<UIAnimation*> animations = element.GetAll<UIAnimation>();
    std::erase_if(animations, [id](const UIAnimation* animation) { return animation->id != id; });
    return animations;
}

void UIAnimation::PlayAllById(const SceneObject& element, std::string_view id) {
    for (UIAnimation* animation : GetAnimationsById(element, id)) animation->Play();
}

void UIAnimation::StopAllById(const SceneObject& element, std::string_view id) {
    for (UIAnimation* animation : GetAnimationsById(element, id)) animation->Stop();
}

void UIAnimation::DestroyAllAnimations(const SceneObject& element) {
    for (UIAnimation* animation : element.GetAll<UIAnimation>()) animation->Remove();
}

UIAnimation& UIAnimation::Prepare(SceneObject& element, Type type, float duration) {
    UIAnimation* existing = GetAnimation(element, type);
    UIAnimation& animation = existing ? *existing : element.Add<UIAnimation>();
    animation.type = type;
    animation.duration = duration;
    animation.useCurrentFrom = false;
    animation.destroyOnFinish = true;
    return animation;
}

void UIAnimation::SetEnds(float from, float to) {
    fromValue = from;
    toValue = to;
}

void UIAnimation::SetEnds(quendale::Color from, quendale::Color to) {
    fromColor = from;
    toColor = to;
}

void UIAnimation::OnStart() {
    if (playOnStart) Play();
}

void UIAnimation::OnFrame() {
    if (!isPlaying) return;
    elapsedTime += Time().delta;
    Apply(elapsedTime);
    if (elapsedTime >= duration) Finish();
}

bool UIAnimation::FindPart() {
    if (type == Type::Color && !Object().Get<Graphic>()) {
        console::Error("[UIAnimation] Color cannot play on {}: it has no graphic", Object().Name());
        return false;
    }
    if (type == Type::Alpha && !Object().Get<CanvasGroup>()) {
        addedCanvasGroup = Object().Add<CanvasGroup>();
        addedCanvasGroup->blocksPointer = false;
    }
    return true;
}

void UIAnimation::Begin() {
    isPlaying = true;
    elapsedTime = 0;
}

void UIAnimation::Finish() {
    isPlaying = false;
    if (loopType == LoopType::Reverse) {
        useCurrentFrom = false;
        std::swap(fromValue, toValue);
        std::swap(fromColor, toColor);
    }
    if (loopType != LoopType::None) return Play();

    if (destroyOnFinish) Remove();
    // A copy, since the callback may set another.
    if (const auto finished = OnAnimationFinished) finished(Object());
}

// At once, so that an animation which follows this one does not take over parts that are about to go.
void UIAnimation::Remove() {
    if (addedCanvasGroup) addedCanvasGroup->DestroyNow();
    DestroyNow();
}

float UIAnimation::EasedAt(float time) const {
    const float progress = duration > 0 ? Clamp01(time / duration) : 1;
    switch (style) {
        case Style::EaseIn: return Eased(Ease::In, progress);
        case Style::EaseOut: return Eased(Ease::Out, progress);
        case Style::Custom: return animationCurve.Evaluate(progress);
        default: return progress;
    }
}

void UIAnimation::ReadStart() {
    if (type == Type::Color) {
        fromColor = Object().Require<Graphic>().GetColor();
    } else {
        fromValue = GetProperty(Object(), PropertyOf(type));
    }
}

void UIAnimation::Apply(float time) {
    if (type != Type::Color) {
        SetProperty(Object(), PropertyOf(type), Lerp(fromValue, toValue, EasedAt(time)));
    } else if (Graphic* graphic = Object().Get<Graphic>()) {
        graphic->SetColor(Lerp(fromColor, toColor, Clamp01(EasedAt(time))));
    }
}

}  // namespace quendale
