#pragma once

// The measures that every screen shares, in canvas units.
namespace quendale {

inline constexpr float kMargin = 48;
inline constexpr float kGap = 24;
inline constexpr float kWideGap = 32;
inline constexpr float kRadius = 44;
inline constexpr float kSmallRadius = 32;
// Any radius beyond half the height makes a box a pill, or a disc.
inline constexpr float kPillRadius = 160;
// The hard edge that cards and buttons stand on.
inline constexpr float kLip = 10;
// The least a finger is asked to hit.
inline constexpr float kTouchSize = 132;
inline constexpr float kButtonHeight = 144;
inline constexpr float kPopupWidth = 888;
// From the top of a screen to where its content begins, below the bar of round buttons.
inline constexpr float kHeaderHeight = kMargin + kTouchSize + kMargin;

inline constexpr float kHeadlineType = 88;
inline constexpr float kTitleType = 68;
inline constexpr float kButtonType = 56;
inline constexpr float kBodyType = 44;
inline constexpr float kSmallType = 36;

}  // namespace quendale
