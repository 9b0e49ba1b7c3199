#pragma once

// Where the game points: its own links, the store, advert test units and the backend's extra header.

#include <string>
#include <string_view>

namespace quendale::Macros {

// The origin of the product's web site, ending in "/".
std::string DeepLinkBase();
// The address of the store listing, and the package id that it ends in.
std::string ShareLink();
std::string AndroidAppID();

// The parts of a link into the game, after `DeepLinkBase()`.
inline constexpr char DeepLinkMessage[] = "message";
inline constexpr char DeepLinkMessageArgs[] = "?m=";
inline constexpr char DeepLinkScreen[] = "screen";
inline constexpr char DeepLinkScreenArgs[] = "?s=";
inline constexpr char DeepLinkCoins[] = "coins";
inline constexpr char DeepLinkCoinsArgs[] = "?c=";

// Advert units for trying a format out.
inline constexpr char BannerTestID[] = "test-banner";
inline constexpr char InterstitialTestID[] = "test-interstitial";
inline constexpr char RewardedAdTestID[] = "test-rewarded";

// An extra request header; empty for none.
inline constexpr std::string_view header_key;
inline constexpr std::string_view header_value;

}  // namespace quendale::Macros
