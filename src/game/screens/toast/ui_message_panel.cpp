#include "game/screens/toast/ui_message_panel.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "game/config/macros.h"
#include "game/navigation/screen_manager.h"
#include "game/screens/style/metrics.h"
#include "kit/essentials/component_ext.h"

namespace quendale {
namespace {

constexpr float kFadeAllowance = 1;
// What lies under the toast may change at any time: a prize overlay comes, a list scrolls.
constexpr double kLookInterval = 0.25;
constexpr float kGlideSeconds = 0.25f;

struct Span {
    float from;
    float to;
};

// Where a band of some height may lie along a room without coming near an obstacle. An obstacle that no
// place could avoid, such as a veil over the whole screen, does not count.
class Lane {
public:
    Lane(Span room, float height, const std::vector<Span>& obstacles) : room(room), height(height) {
        for (const Span& obstacle : obstacles) {
            if (obstacle.from > room.from || obstacle.to < room.to) avoidable.push_back(obstacle);
        }
    }

    bool IsFree(float bottom) const {
        return bottom >= room.from && bottom + height <= room.to &&
               std::ranges::all_of(avoidable, [&](const Span& obstacle) {
                   return bottom + height <= obstacle.from || bottom >= obstacle.to;
               });
    }

    std::optional<float> LowestFree() const {
        std::vector<float> candidates{room.from};
        for (const Span& obstacle : avoidable) {
            candidates.push_back(obstacle.to);
            candidates.push_back(obstacle.from - height);
        }
        std::optional<float> lowest;
        for (const float bottom : candidates) {
            if (IsFree(bottom) && (!lowest || bottom < *lowest)) lowest = bottom;
        }
        return lowest;
    }

private:
    Span room;
    float height;
    std::vector<Span> avoidable;
};

}  // namespace

void UIMessagePanel::ShowText(const std::string& message) {
    Object().SetActive(true);
    text->SetText(message);
    if (!isShowing) {
        SetBottom(restingBottom, false);
        keepingClear.Stop();
        keepingClear = StartRoutine(KeepClear());
    }
    SetShowing(true);
}

void UIMessagePanel::Hide() {
    SetShowing(false);
    const auto putAway = [this] { Object().SetActive(isShowing); };
    ComponentExt::DelayedInvoke(*this, putAway, kFadeAllowance);
}

void UIMessagePanel::OnCreate() {
    backgroundButton->OnClicked.Subscribe(*this, [] { ScreenManager::Instance().HideMessage(); });
    restingBottom = panel->Transform().AnchoredPosition().y;
    SetShowing(false);
    Object().SetActive(false);
}

void UIMessagePanel::SetShowing(bool on) {
    isShowing = on;
    animator->SetBool(Macros::ANIMATION_HIDDEN, !on);
    backgroundButton->Object().SetActive(on);
}

// The first look waits for the layout, which gives the panel the height of its text.
Routine UIMessagePanel::KeepClear() {
    co_await EndOfFrame();
    for (bool glide = false; isShowing; glide = true) {
        MoveOffControls(glide);
        co_await Seconds(kLookInterval);
    }
}

void UIMessagePanel::MoveOffControls(bool glide) {
    // In the canvas units of the panel's parent, upwards from its lower edge.
    const Rect room = panel->Parent()->Transform().WorldRect();
    const float scale = Canvas::ScaleFactor();
    const Span across{(room.min.x / scale) + kMargin, (room.max.x / scale) - kMargin};
    std::vector<Span> obstacles;
    for (const Rect& control : ReachableControls(Object())) {
        if (control.max.x / scale <= across.from || control.min.x / scale >= across.to) continue;
        obstacles.push_back(
            {(control.min.y - room.min.y) / scale - kGap, (control.max.y - room.min.y) / scale + kGap});
    }

    const Lane lane({restingBottom, room.Height() / scale - kMargin}, panel->Transform().Size().y, obstacles);
    if (lane.IsFree(bottom)) return;
    if (const std::optional<float> free = lane.LowestFree()) SetBottom(*free, glide);
}

void UIMessagePanel::SetBottom(float to, bool glide) {
    bottom = to;
    gliding.Stop();
    if (glide) {
        gliding = Tween(*panel, Property::PositionY, to, {.duration = kGlideSeconds});
    } else {
        panel->Transform().SetAnchoredPosition({panel->Transform().AnchoredPosition().x, to});
    }
}

}  // namespace quendale
