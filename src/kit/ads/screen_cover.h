#pragma once

#include <set>

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"

namespace quendale {

// Whether a full-screen advert or a consent form hides the game, so that its clock can wait for the player.
class ScreenCover {
public:
    enum class Cause { Interstitial, Rewarded, AppOpen, ConsentForm };

    static bool IsCovered() { return !causes->empty(); }
    static bool IsCoveredBy(Cause cause) { return causes->contains(cause); }
    static void Set(Cause cause, bool covering);

    // Raised when the first cover comes and when the last one goes.
    static inline WorldLocal<Event<bool>> OnChanged;

private:
    static inline WorldLocal<std::set<Cause>> causes;
};

}  // namespace quendale
