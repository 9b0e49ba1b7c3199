#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_target.h"
#include "kit/essentials/scene_singleton.h"
#include "kit/essentials/u_dictionary.h"

namespace quendale {

enum class AppRaterState { None, InAppRate, Feedback };

using AppRaterStarsGivenCallback = std::function<void(int stars)>;
using AppRaterClosedCallback = std::function<void()>;
using AppRaterFeedbackCallback = std::function<void()>;
using AppRaterOpenStoreCallback = std::function<void()>;

// What the player did with the rating panel. A visit ends with exactly one of the last three.
struct AppRaterCallbacks {
    AppRaterStarsGivenCallback onStarsGiven = [](int) {};
    AppRaterClosedCallback onClosed = [] {};
    AppRaterFeedbackCallback onFeedbackSent = [] {};
    AppRaterOpenStoreCallback onOpenStore = [] {};
};

// Asks for a rating of one to five stars. Five send the player on to the store; fewer open a form whose text
// goes to support as a mail. When to ask, and what follows, is the caller's business.
class AppRater final : public SceneSingleton<AppRater> {
public:
    using AppRaterPanelDict = UDictionary<AppRaterState, Ref<SceneObject>>;
    using AppRaterStarsDict = UDictionary<int, Ref<Image>>;

    static constexpr int kMostStars = 5;

    // Each rests at the origin of a parent that fills the display.
    AppRaterPanelDict _Panels;
    // The filled stars, by their number.
    AppRaterStarsDict _Stars;
    Ref<Button> _SendRateBtn;
    Ref<InputField> _Feedback;
    // Keeps the pointer from whatever lies behind the panels. Its object fades in and out with them.
    Ref<PointerTarget> _BackgroundBlock;

    // The callbacks take the place of the owner's earlier ones, and stay for as long as it lives.
    void Show(const Tracked& owner, AppRaterCallbacks callbacks);
    // Reports nothing.
    void Hide() { ChangeState(AppRaterState::None); }
    void ChangeState(AppRaterState newState);
    AppRaterState State() const { return _State; }

    // The buttons of a panel that is sliding away do nothing.
    void OnStarButtonClicked(int number);
    void OnCloseButtonClicked();
    void OnSendRate();
    void OnSendFeedback();

    // Escapes the keys and values of a URL's query, and drops what is no such pair.
    static std::string SmartEscapeURL(std::string_view url);

private:
    void OnCreate() override;

    void ShowStars(int count);

    AppRaterState _State = AppRaterState::None;
    int _CurrentStars = -1;
    Event<int> _OnStarsGiven;
    Event<> _OnClosed;
    Event<> _OnFeedbackSent;
    Event<> _OnOpenStore;
};

}  // namespace quendale
