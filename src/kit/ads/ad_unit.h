#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "kit/ads/user_lvt.h"
#include "platform/enum_name.h"
#include "services/ad_mediation.h"

namespace quendale {

// The state machine of every advert format. An object stands for one unit that a cascade can name; all units
// of a format share one state, since a format has one live advert at a time.
template <class Format, class StateType>
class AdUnit : public Tracked {
public:
    using State = StateType;

    static inline WorldLocal<Event<State>> OnStateChange;
    static inline WorldLocal<UserLVTPaidEvent> OnUserLVTPaidEvent;
    // The unit of the latest request.
    static inline WorldLocal<Ref<Format>> Current;
    // Whether the format has a premium unit.
    static inline WorldLocal<bool> IsPremium;
    // Why the latest request failed.
    static inline WorldLocal<std::string> ErrorCode;
    static inline WorldLocal<std::string> ErrorMessage;

    static State GetState() { return *state; }
    static auto SinceLastRequest() { return UtcNow() - *lastRequestTime; }
    static bool IsExpired() { return SinceLastRequest() > kMaxAdLifetime; }
    // Makes the last request count as long past, so that the next one is due at once.
    static void ForceUpdate() { *lastRequestTime = {}; }
    static void SetPremium(bool premium) { *IsPremium = premium; }
    static void OnCascadeFailed() { SetState(State::Failed); }

    virtual ~AdUnit() = default;

    void Initialize(std::string unitCode) {
        code = std::move(unitCode);
        ForceUpdate();
        ClearError();
        SetState(State::None);
    }
    const std::string& Code() const { return code; }

protected:
    static void SetState(State next) {
        if (std::exchange(*state, next) != next) OnStateChange->Raise(next);
    }
    static void RestartRequestDelay() { *lastRequestTime = UtcNow(); }

    static void OnFailedToLoad(const std::optional<AdError>& error) {
        *ErrorCode = error ? std::to_string(error->code) : kNoErrorGiven;
        *ErrorMessage = error ? error->message : kNoErrorGiven;
        SetState(State::RequestFailed);
    }

    static void OnPaidEvent(const UserLVTPaidEventData& paid) { OnUserLVTPaidEvent->Raise(paid); }

    void BeginRequest() {
        RestartRequestDelay();
        ClearError();
        *Current = static_cast<Format*>(this);
        SetState(State::Requesting);
    }

    void ReportRevenueOf(Advert& advert) {
        advert.OnPaid.Subscribe(*this, [this, &advert](const AdValue& value) {
            OnPaidEvent({.ammount = value.micros,
                         .currency = value.currency,
                         .precision = std::string(EnumName(value.precision)),
                         .precisionInt = static_cast<int>(value.precision),
                         .adUnit = code,
                         .network = advert.MediationAdapterClassName()});
        });
    }

private:
    static constexpr std::chrono::minutes kMaxAdLifetime{45};
    static constexpr const char* kNoErrorGiven = "Error null";

    static void ClearError() {
        ErrorCode->clear();
        ErrorMessage->clear();
    }

    static inline WorldLocal<State> state;
    static inline WorldLocal<UtcTime> lastRequestTime;

    std::string code;
};

}  // namespace quendale
