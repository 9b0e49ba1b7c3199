/*
 * Derives the game's link base, store link and package id from the product settings.
 */
#include "game/config/macros_addresses.h"

#include "engine/scene/world.h"
#include "platform/product_settings.h"

namespace quendale::Macros {

std::string DeepLinkBase() {
    const std::string& base = Service<ProductSettings>().linkBase;
    return base.ends_with('/') ? base : base + '/';
}

std::string ShareLink() {
    return Service<ProductSettings>().storeLink;
}

std::string AndroidAppID() {
    const std::string link = ShareLink();
    // Without "/" or "=", npos + 1 wraps to 0 and the whole link is returned.
    return link.substr(link.find_last_of("/=") + 1);
}

}  // namespace quendale::Macros
