/*
 * Runs the rating dialogue as a small state machine with no panel, the stars or the feedback form.
 * `Show` installs the owner's callbacks and opens the stars; the button handlers then move on
 * through `ChangeState`, which swaps the panels, fades the background and resets the stars. Each
 * handler tests the state first, which is how late taps on a departing panel are dropped. The
 * feedback text leaves as a mail link handed to the URL opener.
 */
#include "kit/rating/app_rater.h"

#include <fmt/format.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "platform/device_facts.h"
#include "platform/enum_name.h"
#include "platform/product_settings.h"
#include "platform/text.h"
#include "platform/url_opener.h"

namespace quendale {
namespace {

constexpr float kSlideInSeconds = 0.7f;
constexpr float kSlideOutSeconds = 0.5f;

// Converts the display's height to canvas units: 1920 pixels at a scale factor of 2 put a panel at
// y = -960, one full display below its rest.
Vec2 BelowTheDisplay() {
    return {0, -World::Current().GetDisplay().size.y / Canvas::ScaleFactor()};
}

void SlideIn(SceneObject& panel) {
    // A panel that is still active may be on its way out, so it returns from where it is and does
    // not jump below the display first.
    if (!panel.IsActive()) panel.Transform().SetAnchoredPosition(BelowTheDisplay());
    panel.SetActive(true);
    TweenPosition(panel, {}, {.duration = kSlideInSeconds});
}

void SlideOut(SceneObject& panel) {
    TweenPosition(panel, BelowTheDisplay(),
                  {.duration = kSlideOutSeconds, .onComplete = [&panel] { panel.SetActive(false); }});
}

template <class Handlers, class Handler>
void Replace(Handlers& handlers, const Tracked& owner, Handler handler) {
    // Leaves an owner with one handler per event however often it calls `Show`; handlers of other
    // owners stay subscribed.
    handlers.Unsubscribe(owner);
    handlers.Subscribe(owner, std::move(handler));
}

}  // namespace

void AppRater::OnCreate() {
    SceneSingleton::OnCreate();
    if (!IsInstance()) return;
    _BackgroundBlock->SetEnabled(false);
    SetProperty(_BackgroundBlock->Object(), Property::Alpha, 0);
    for (const auto& [shownIn, panel] : _Panels) panel->SetActive(false);
}

void AppRater::Show(const Tracked& owner, AppRaterCallbacks callbacks) {
    Replace(_OnStarsGiven, owner, std::move(callbacks.onStarsGiven));
    Replace(_OnClosed, owner, std::move(callbacks.onClosed));
    Replace(_OnOpenStore, owner, std::move(callbacks.onOpenStore));
    Replace(_OnFeedbackSent, owner, std::move(callbacks.onFeedbackSent));
    ChangeState(AppRaterState::InAppRate);
}

void AppRater::ChangeState(AppRaterState newState) {
    const AppRaterState previous = std::exchange(_State, newState);
    const bool open = _State != AppRaterState::None;
    if (previous != AppRaterState::None) SlideOut(*_Panels[previous]);
    // Comes second because the arriving panel can be the departing one, as when `Show` is called
    // while the stars are open.
    if (open) SlideIn(*_Panels[_State]);

    _BackgroundBlock->SetEnabled(open);
    Tween(_BackgroundBlock->Object(), Property::Alpha, open ? 1 : 0);
    // With -1, stars numbered from 0 up are all switched off and the send button is disabled until
    // one is tapped.
    if (_State == AppRaterState::InAppRate) ShowStars(-1);
}

void AppRater::OnStarButtonClicked(int number) {
    if (_State == AppRaterState::InAppRate && number >= 0 && number <= kMostStars) ShowStars(number);
}

void AppRater::ShowStars(int count) {
    _CurrentStars = count;
    // A tap on 3 switches on the filled stars up to number 3 and switches off 4 and 5.
    for (const auto& [number, star] : _Stars) star->SetEnabled(number <= count);
    _SendRateBtn->SetInteractable(count >= 0);
}

void AppRater::OnCloseButtonClicked() {
    if (_State == AppRaterState::None) return;
    // Raised before hiding, so a handler that reads `State` still learns which panel was closed.
    _OnClosed.Raise();
    Hide();
}

void AppRater::OnSendRate() {
    if (_State != AppRaterState::InAppRate) return;
    if (_CurrentStars < kMostStars) {
        ChangeState(AppRaterState::Feedback);
    } else {
        Hide();
        _OnOpenStore.Raise();
    }
    // The count is still valid after `Hide`, since the stars are reset only on entering
    // `InAppRate`. It is reported after the form or the store event.
    _OnStarsGiven.Raise(_CurrentStars);
}

void AppRater::OnSendFeedback() {
    // A missing input field counts as an empty text, and an empty text keeps the form open.
    const std::string text = _Feedback ? _Feedback->Text() : "";
    if (_State != AppRaterState::Feedback || text.empty()) return;

    const DeviceFacts& device = Service<DeviceFacts>();
    const std::string subject = fmt::format("Feedback {}  Platform: {}  Version: {}", device.productName,
                                            EnumName(device.platform), device.applicationVersion);
    Hide();
    Service<UrlOpener>().Open(MailLink(Service<ProductSettings>().supportAddress, subject, text));
    _OnFeedbackSent.Raise();
}

std::string AppRater::SmartEscapeURL(std::string_view url) {
    const std::vector<std::string> sections = Split(url, '?');
    if (sections.size() < 2) return std::string(url);

    std::string escaped = sections[0] + "?";
    const std::vector<std::string> pieces = Split(sections[1], '&');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<std::string> pair = Split(pieces[i], '=');
        // Skips a piece with no "=" or more than one: "shop?a=1&b&c=3" becomes "shop?a=1&c=3".
        if (pair.size() != 2) continue;
        escaped += EscapeUrl(pair[0]) + "=" + EscapeUrl(pair[1]);
        if (i + 1 < pieces.size()) escaped += '&';
    }
    return escaped;
}

}  // namespace quendale
