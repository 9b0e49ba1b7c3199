/*
 * Adds or removes one cause, and raises OnChanged only when the covered state flips, not for an
 * overlapping cause.
 */
#include "kit/ads/screen_cover.h"

namespace quendale {

void ScreenCover::Set(Cause cause, bool covering) {
    const bool wasCovered = IsCovered();
    if (covering) {
        causes->insert(cause);
    } else {
        causes->erase(cause);
    }
    if (IsCovered() != wasCovered) OnChanged->Raise(IsCovered());
}

}  // namespace quendale
