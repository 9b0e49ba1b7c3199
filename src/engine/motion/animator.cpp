/*
 * Runs a small state machine over clips. A late frame first takes at most one transition, then
 * moves the clip's time on, writes the pose and raises the events that have come due. Enter resets
 * the time, the event index and the fade together, and Advance and Pose rely on that. Blends are
 * posed when their parameter is set, not by the clock.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace quendale {

void Animator::AddState(std::string name, Clip clip) {
    // Advance walks the events by index and stops at the first that is not due yet, so they must
    // be in order of time. The stable sort keeps events at the same time in the order given.
    std::ranges::stable_sort(clip.events, {}, &Clip::Cue::at);
    float length = clip.events.empty() ? 0 : clip.events.back().at;
    for (const Track& track : clip.tracks) length = std::max(length, track.curve.End());
    states.push_back({std::move(name), std::move(clip), length});
}

void Animator::AddTransition(Transition transition) {
    transitions.push_back(std::move(transition));
}

void Animator::AddBlend(std::string parameter, Tracks tracks) {
    for (const Track& track : tracks) track.Apply(GetFloat(parameter));
    blends.push_back({std::move(parameter), std::move(tracks)});
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
    PoseBlends(name);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetTrigger(std::string_view name) {
    triggers.emplace_back(name);
}

std::string_view Animator::CurrentState() const {
    return states.empty() ? std::string_view() : states[current].name;
}

bool Animator::IsPlaying() const {
    return playing;
}

void Animator::OnEnable() {
    if (!states.empty()) Enter({.to = states.front().name, .instant = true});
}

// An animator that appears late in a frame must not be drawn in a pose that its parameters have left.
void Animator::OnStart() {
    TakeTransition();
}

void Animator::OnLateFrame() {
    TakeTransition();
    if (playing) Advance(Time().delta);
}

void Animator::TakeTransition() {
    const auto taken = std::ranges::find_if(transitions, [this](const auto& each) { return Applies(each); });
    // Cleared only after the search, which reads them, and also when no transition was taken.
    triggers.clear();
    if (taken != transitions.end()) Enter(*taken);
}

bool Animator::Applies(const Transition& transition) const {
    const bool triggered = !transition.trigger.empty();
    if (triggered && std::ranges::count(triggers, transition.trigger) == 0) return false;
    if (transition.afterEnd && playing) return false;
    // Without the check on `to`, an untriggered transition from any state would enter its state
    // again each frame, and the clip would never get on.
    const bool fromHere = transition.from.empty() ? triggered || transition.to != CurrentState()
                                                  : transition.from == CurrentState();
    return fromHere && (transition.when.empty() || GetBool(transition.when) == transition.is);
}

void Animator::Enter(const Transition& transition) {
    const auto state = std::ranges::find(states, transition.to, &State::name);
    if (state == states.end()) throw std::logic_error("no animator state " + transition.to);

    current = state - states.begin();
    ++entries;
    time = transition.instant ? state->length : 0;
    nextEvent = transition.instant ? state->clip.events.size() : 0;
    playing = !transition.instant || state->clip.loop;
    // Capped, as time stops with a clip that does not loop: a fade of 0.5 into a clip of 0.2 would
    // hold a half-mixed pose. A clip of length 0 gets no fade.
    fade = transition.instant ? 0 : std::min(transition.fade, state->length);
    fadeFrom.clear();
    if (fade > 0) {
        for (const Track& track : state->clip.tracks) {
            // Read before Pose overwrites it. The 0 for a lost target keeps the indices in step
            // with the tracks.
            fadeFrom.push_back(track.target ? GetProperty(*track.target, track.property) : 0);
        }
    }
    Pose();
}

void Animator::Advance(float seconds) {
    const State& state = states[current];
    const std::size_t entry = entries;
    time += seconds;
    const bool ended = time >= state.length;
    playing = !ended || state.clip.loop;
    Pose();

    const auto stillMine = [&] { return entries == entry && IsActiveAndEnabled(); };
    // An event may disable the animator or enable it again, hence the check before each one. The
    // index moves on before the call, so that it cannot disturb the index of a new entry.
    while (stillMine() && nextEvent < state.clip.events.size() && state.clip.events[nextEvent].at <= time) {
        console::Guard("clip event", state.clip.events[nextEvent++].raise);
    }
    if (stillMine() && ended && state.clip.loop) {
        // A clip of length 1 that gets to 1.05 has shown its end pose in this frame and goes on
        // from 0.05 in the next.
        time = state.length > 0 ? std::fmod(time, state.length) : 0;
        nextEvent = 0;
        fade = 0;
    }
}

void Animator::Pose() const {
    const Tracks& tracks = states[current].clip.tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        if (time >= fade) {
            track.Apply(time);
        } else if (track.target) {
            SetProperty(*track.target, track.property,
                        Lerp(fadeFrom[i], track.curve.Evaluate(time), time / fade));
        }
    }
}

void Animator::PoseBlends(std::string_view parameter) const {
    for (const Blend& blend : blends) {
        if (blend.parameter != parameter) continue;
        for (const Track& track : blend.tracks) track.Apply(GetFloat(parameter));
    }
}

}  // namespace quendale
