#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "kit/ads/ad_info.h"

namespace quendale {

// A house advert: one of our own applications.
struct LocalAdLink {
    quendale::Sprite Sprite;
    std::string Name;
    std::string AppleLink;
    std::string GoogleLink;
};

// A unit that is filled with house adverts.
struct LocalAdInfo : AdInfo {
    std::vector<LocalAdLink> AdLinks;

    // Logs what the first incomplete link lacks.
    bool IsValid() const;
};

}  // namespace quendale
