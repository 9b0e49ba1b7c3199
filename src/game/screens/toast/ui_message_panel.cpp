#include "game/screens/toast/ui_message_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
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
// Between the panel and whatever it keeps off.
constexpr float kClearance = kGap;
// A few words still go on a line.
constexpr float kNarrowest = 360;

// Away from the wished height, and the lower the better: a taller panel hides more, and shrunk type costs
// about as much as the move of a row. Of two otherwise alike the wider is calmer to read.
float Cost(const Rect& place, const Rect& wished, bool shrunk) {
    constexpr float kNarrowing = 0.1f;
    return std::abs(place.Centre().y - wished.Centre().y) + place.Height() + (shrunk ? kTouchSize : 0) +
           (kNarrowing * (wished.Width() - place.Width()));
}

Rect Grown(const Rect& rect, float by) {
    return rect.Inset(Insets::All(-by));
}

// The places that a panel may take in a room, and how tall its text makes it at a width.
class Places {
public:
    Places(Rect room, const std::vector<Rect>& obstacles, const PanelHeights& heights)
        : room(room), heights(heights) {
        for (const Rect& obstacle : obstacles) {
            // Such as a veil over the whole screen, which no place could avoid.
            const bool everywhere = obstacle.min.x <= room.min.x && obstacle.max.x >= room.max.x &&
                                    obstacle.min.y <= room.min.y && obstacle.max.y >= room.max.y;
            if (!everywhere) avoided.push_back(Grown(obstacle, kClearance));
        }
    }

    bool IsFree(const Rect& place) const {
        const bool inside = place.min.x >= room.min.x - 0.5f && place.max.x <= room.max.x + 0.5f &&
                            place.min.y >= room.min.y - 0.5f && place.max.y <= room.max.y + 0.5f;
        return inside &&
               std::ranges::none_of(avoided, [&](const Rect& area) { return area.Overlaps(place); });
    }

    // Between the edges of the room and of what it avoids, the widest span at each stretch and every height
    // that leans on an edge; of the free ones the cheapest.
    std::optional<Rect> Nearest(const Rect& wished) const {
        Edges edges{
            .lefts = {room.min.x}, .rights = {room.max.x}, .bottoms = {room.min.y}, .tops = {room.max.y}};
        for (const Rect& area : avoided) {
            edges.lefts.push_back(area.max.x);
            edges.rights.push_back(area.min.x);
            edges.bottoms.push_back(area.max.y);
            edges.tops.push_back(area.min.y);
        }

        std::optional<Choice> best;
        for (const float left : edges.lefts) {
            for (const float right : edges.rights) {
                if (right - left < kNarrowest || left < room.min.x || right > room.max.x) continue;
                for (const bool shrunk : {false, true})
                    ConsiderSpan(left, right, shrunk, wished, edges, best);
            }
        }
        return best ? std::optional(best->place) : std::nullopt;
    }

private:
    struct Edges {
        std::vector<float> lefts, rights, bottoms, tops;
    };
    struct Choice {
        Rect place;
        float cost = 0;
    };

    // The places of one span and type size whose bottom or top leans on an edge, kept in `best` where free
    // and cheaper.
    void ConsiderSpan(float left, float right, bool shrunk, const Rect& wished, const Edges& edges,
                      std::optional<Choice>& best) const {
        const std::optional<float> measured = heights(right - left, shrunk);
        if (!measured) return;
        const float height = *measured;
        const auto consider = [&](float bottom) {
            const Rect place{{left, bottom}, {right, bottom + height}};
            const float cost = Cost(place, wished, shrunk);
            if ((!best || cost < best->cost) && IsFree(place)) best = Choice{place, cost};
        };
        for (const float bottom : edges.bottoms) consider(bottom);
        for (const float top : edges.tops) consider(top - height);
    }

    Rect room;
    const PanelHeights& heights;
    std::vector<Rect> avoided;
};

}  // namespace

void UIMessagePanel::ShowText(const std::string& message) {
    Object().SetActive(true);
    text->SetText(message);
    if (!isShowing) {
        MoveTo(RestingPlace());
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
    SetShowing(false);
    Object().SetActive(false);
}

void UIMessagePanel::SetShowing(bool on) {
    isShowing = on;
    animator->SetBool(Macros::ANIMATION_HIDDEN, !on);
    backgroundButton->Object().SetActive(on);
}

// The first look waits for the layout of what shows under the toast.
Routine UIMessagePanel::KeepClear() {
    co_await EndOfFrame();
    while (isShowing) {
        MoveOffControls();
        co_await Seconds(kLookInterval);
    }
}

TextLayout UIMessagePanel::TextAt(float width, bool shrunk) const {
    const float textWidth = width - kPadding.left - kPadding.right - kIconSize - kGap;
    return text->LayoutAt(textWidth, shrunk ? text->Style().minSize : text->Style().size);
}

std::optional<float> UIMessagePanel::Height(float width, bool shrunk) const {
    if (TextAt(width, shrunk).overflows) return std::nullopt;
    return AnyHeight(width, shrunk);
}

float UIMessagePanel::AnyHeight(float width, bool shrunk) const {
    const float around = shrunk ? kPadding.Total().y : 2 * kMargin;
    return std::max(kTouchSize, std::ceil(TextAt(width, shrunk).bounds.Height()) + around + 1);
}

// Away from the edges as far as controls keep from them.
Rect UIMessagePanel::Room() const {
    const Vec2 size = panel->Parent()->Transform().Size();
    return Rect{{}, size}.Inset(Insets::All(kGap));
}

Rect UIMessagePanel::RestingPlace() const {
    const Rect room = Rect{{}, panel->Parent()->Transform().Size()}.Inset(Insets::All(kMargin));
    return {room.min, {room.max.x, room.min.y + AnyHeight(room.Width(), false)}};
}

void UIMessagePanel::MoveOffControls() {
    // In the canvas units of the panel's parent, upwards from its lower-left corner.
    const Rect parent = panel->Parent()->Transform().WorldRect();
    const float scale = Canvas::ScaleFactor();
    const auto toRoom = [&](const std::vector<Rect>& areas) {
        std::vector<Rect> inRoom;
        inRoom.reserve(areas.size());
        for (const Rect& area : areas)
            inRoom.push_back({(area.min - parent.min) / scale, (area.max - parent.min) / scale});
        return inRoom;
    };
    std::vector<Rect> controls = toRoom(ReachableControls(Object()));
    std::ranges::copy(toRoom(KeptClearAreas(Object())), std::back_inserter(controls));
    std::vector<Rect> withSights = controls;
    std::ranges::copy(toRoom(KeptInSightAreas(Object())), std::back_inserter(withSights));

    const Rect resting = RestingPlace();
    std::map<float, std::optional<float>> measured[2];
    const PanelHeights heights = [&](float width, bool shrunk) {
        auto [at, fresh] = measured[static_cast<int>(shrunk)].try_emplace(width);
        if (fresh) at->second = Height(width, shrunk);
        return at->second;
    };
    const Places strict(Room(), withSights, heights);
    const Places lenient(Room(), controls, heights);
    const bool textFits = place.Height() >= AnyHeight(place.Width(), true);

    if (strict.IsFree(resting)) return MoveTo(resting);
    if (textFits && strict.IsFree(place)) return;
    if (const std::optional<Rect> free = strict.Nearest(resting)) return MoveTo(*free);
    if (textFits && lenient.IsFree(place)) return;
    if (const std::optional<Rect> free = lenient.Nearest(resting)) return MoveTo(*free);
    // Nothing is free: a compact panel over the title of the header.
    const Rect room = Room();
    const float height = AnyHeight(room.Width(), true);
    MoveTo({{room.min.x, room.max.y - height}, room.max});
}

void UIMessagePanel::MoveTo(const Rect& to) {
    place = to;
    panel->Transform().SetPlacement(
        {.anchorMin = {}, .anchorMax = {}, .pivot = {}, .position = to.min, .sizeDelta = to.Size()});
}

}  // namespace quendale
