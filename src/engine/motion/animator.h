#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/track.h"
#include "engine/scene/component.h"

namespace quendale {

// Tracks over time in seconds. It lasts until its last key or event and then holds its last pose, or loops.
struct Clip {
    struct Cue {
        float at = 0;
        std::function<void()> raise;
    };

    Tracks tracks;
    std::vector<Cue> events;
    bool loop = false;
};

// Moves objects as its data says, steered by named parameters, so that code says "Hidden" and never how.
//
// States: one is current and plays its clip. Each frame the first transition that applies is taken.
// Blends: a float parameter picks a pose from tracks that run over its value instead of time.
//
// Parameters may be set at any time, also while the object is inactive, and keep their values. Each time
// the animator is enabled it starts over in the final pose of its first state.
class Animator : public Component {
public:
    struct Transition {
        // Empty: from any other state, and for a trigger from `to` itself too.
        std::string from;
        std::string to;
        // A bool parameter and the value it must have.
        std::string when;
        bool is = true;
        // A trigger that must be set, and is used up.
        std::string trigger;
        // Only once the current clip has ended.
        bool afterEnd = false;
        // Goes straight to the new clip's last pose, without its events.
        bool instant = false;
        // Properties glide for this long from where they were, so that an interrupted clip does not jump.
        float fade = 0;
    };

    void AddState(std::string name, Clip clip = {});
    void AddTransition(Transition transition);
    void AddBlend(std::string parameter, Tracks tracks);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // The blends of this parameter take their pose at once.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger that no transition uses in the animator's next frame is dropped.
    void SetTrigger(std::string_view name);

    // Empty without states.
    std::string_view CurrentState() const;
    // The current clip has not reached its end.
    bool IsPlaying() const;

private:
    struct State {
        std::string name;
        Clip clip;
        float length = 0;
    };
    struct Blend {
        std::string parameter;
        Tracks tracks;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;

    void TakeTransition();
    bool Applies(const Transition& transition) const;
    void Enter(const Transition& transition);
    void Advance(float seconds);
    void Pose() const;
    void PoseBlends(std::string_view parameter) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Blend> blends;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::string> triggers;

    std::size_t current = 0;
    // Counts the entries into a state, so that a clip notices when one of its events has ended it.
    std::size_t entries = 0;
    float time = 0;
    std::size_t nextEvent = 0;
    bool playing = false;
    float fade = 0;
    std::vector<float> fadeFrom;
};

}  // namespace quendale
