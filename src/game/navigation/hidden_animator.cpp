/*
 * Gives an object an animator that shows and hides it by one boolean parameter. The entry moves
 * come from the caller, and the exit is derived from them when none is given. Both are completed
 * and turned into clips whose last event reports to the object's listener, and the transitions
 * then tie the states to the parameter. A trigger jumps to either end without the animation.
 */
#include "game/navigation/hidden_animator.h"

#include <algorithm>
#include <utility>

#include "kit/effects/animation_listener.h"

namespace quendale {
namespace {

// Just activated, and not yet told which way to go.
constexpr char kWaiting[] = "Waiting";
constexpr char kShown[] = "Shown";
constexpr char kHidden[] = "Hidden";
// Hidden before it was ever seen.
constexpr char kUnseen[] = "Unseen";

constexpr Timing kDefaultExit{.duration = 0.2f, .ease = Ease::In};
constexpr float kTurnAroundTime = 0.15f;

float FirstValue(const Track& track) {
    return track.curve.Evaluate(0);
}

Track Held(const Track& track) {
    return {track.target, track.property, {{0, FirstValue(track)}}};
}

Track Reversed(const Track& track) {
    // Uses only the two ends of the curve, so keys in between are lost. An entry that scales from
    // 0.5 to 1 gives an exit from 1 to 0.5 in 0.2 seconds, however long the entry takes.
    return Change(*track.target, track.property, track.curve.Evaluate(track.curve.End()), FirstValue(track),
                  kDefaultExit);
}

Tracks Each(const Tracks& tracks, Track (*derive)(const Track&)) {
    Tracks derived;
    for (const Track& track : tracks) derived.push_back(derive(track));
    return derived;
}

// What only the exit moves has to be put back by the entry.
void UndoExit(Tracks& entry, const Tracks& exit) {
    for (const Track& track : exit) {
        const auto same = [&](const Track& other) {
            return other.target == track.target && other.property == track.property;
        };
        // If the entry only scales and the exit fades alpha from 1 to 0, the entry gains an alpha
        // held at 1. Without it the object would come back transparent.
        if (std::ranges::none_of(entry, same)) entry.push_back(Held(track));
    }
}

Clip EndingWith(Tracks tracks, std::function<void()> report) {
    float end = 0;
    // The report waits for the longest track; with no tracks it is due at 0.
    for (const Track& track : tracks) end = std::max(end, track.curve.End());
    return {.tracks = std::move(tracks), .events = {{end, std::move(report)}}};
}

}  // namespace

Animator& AddHiddenAnimator(SceneObject& object, Appearance appearance) {
    // The parameter's value that hides is the caller's choice: with `hidden` false, setting the
    // parameter to true shows the object.
    auto& [entry, exit, parameter, hidden] = appearance;
    if (exit.empty()) exit = Each(entry, Reversed);
    UndoExit(entry, exit);

    const Ref<AnimationListener> listener = object.GetOrAdd<AnimationListener>();
    const auto entered = [listener] { listener->OnAnimationEnded_callback(); };
    const auto left = [listener] { listener->OnAnimationStarted_callback(); };

    auto& animator = object.Add<Animator>();
    // Holds the entry's first pose without reporting anything. It must be built before the entry
    // is moved into its own clip below.
    animator.AddState(kWaiting, {.tracks = Each(entry, Held)});
    animator.AddState(kUnseen, EndingWith({}, left));
    animator.AddState(kShown, EndingWith(std::move(entry), entered));
    animator.AddState(kHidden, EndingWith(std::move(exit), left));

    const std::string jump = Macros::ANIMATION_INSTANTON;
    animator.AddTransition(
        {.to = kShown, .when = parameter, .is = !hidden, .trigger = jump, .instant = true});
    animator.AddTransition(
        {.to = kHidden, .when = parameter, .is = hidden, .trigger = jump, .instant = true});
    animator.AddTransition({.from = kWaiting, .to = kUnseen, .when = parameter, .is = hidden});
    animator.AddTransition(
        {.from = kShown, .to = kHidden, .when = parameter, .is = hidden, .fade = kTurnAroundTime});
    // Waits for the exit to end and then enters without a fade. The next transition has no such
    // wait and blends for 0.15 seconds, for a change of mind halfway.
    animator.AddTransition(
        {.from = kHidden, .to = kShown, .when = parameter, .is = !hidden, .afterEnd = true});
    animator.AddTransition(
        {.from = kHidden, .to = kShown, .when = parameter, .is = !hidden, .fade = kTurnAroundTime});
    animator.AddTransition({.to = kShown, .when = parameter, .is = !hidden});
    return animator;
}

bool HasEntered(const Animator& animator) {
    return animator.CurrentState() == kShown && !animator.IsPlaying();
}

bool HasLeft(const Animator& animator) {
    // Any state but the shown one counts, so an object that was never seen has left too.
    return animator.CurrentState() != kShown && !animator.IsPlaying();
}

}  // namespace quendale
