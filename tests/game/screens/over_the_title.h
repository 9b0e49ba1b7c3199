#pragma once

#include <string>
#include <vector>

#include "game/navigation/screen_manager.h"
#include "game/wallet/coins_manager.h"
#include "platform/text.h"
#include "support/game/game_test.h"

namespace quendale {

// The game at rest on its title screen, for tests that open something over it by hand.
class OverTheTitle : public GameTest {
protected:
    void StartAtRest() {
        Start();
        Wait(3);
        Manager().ClosePopup({.canceled = true});
        WaitForPopup("");
        CoinsManager::OnValueChanged->Subscribe(listener, [this](int id, const Ref<SceneObject>& from) {
            flights.push_back(fmt::format("{:+} from {}", Wallet().GetTransactionDelta(id),
                                          from ? from->Name() : "nowhere"));
        });
    }

    static ScreenManager& Manager() { return ScreenManager::Instance(); }
    static CoinsManager& Wallet() { return CoinsManager::Instance(); }

    void Open(POPUPS id, const PopupInput& inData) {
        answer.clear();
        Manager().Show(id, inData,
                       [this](bool, const PopupOutput& outData) { answer += Join(outData, " "); });
    }

    // What the last popup closed with.
    std::string answer;
    // Each transaction that was shown, such as "+5 from coinsText".
    std::vector<std::string> flights;

private:
    Tracked listener;
};

}  // namespace quendale
