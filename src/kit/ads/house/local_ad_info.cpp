/*
 * Checks that a house-advert unit can be shown: it needs at least one link, each with a sprite and
 * both store URLs.
 */
#include "kit/ads/house/local_ad_info.h"

#include "platform/console.h"

namespace quendale {
namespace {

const char* MissingPart(const LocalAdLink& link) {
    if (!link.Sprite) return "Sprite";
    if (link.AppleLink.empty()) return "Apple URL";
    if (link.GoogleLink.empty()) return "Google URL";
    return nullptr;
}

}  // namespace

bool LocalAdInfo::IsValid() const {
    for (const LocalAdLink& link : AdLinks) {
        if (const char* missing = MissingPart(link)) {
            console::Error("[LocalAdInfo] Error: Missing {}!", missing);
            return false;
        }
    }
    // An empty list is invalid as well, though nothing is logged for it.
    return !AdLinks.empty();
}

}  // namespace quendale
