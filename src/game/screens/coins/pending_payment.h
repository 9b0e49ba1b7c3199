#pragma once

#include <utility>

#include "game/wallet/coins_manager.h"

namespace quendale {

// Coins that were paid and that the counter has yet to show. Whoever holds one shows it at its moment, and
// again when leaving early; only the first time counts.
class PendingPayment {
public:
    explicit PendingPayment(int transactionID = CoinsManager::kNoTransaction)
        : transactionID(transactionID) {}

    void Show(Ref<SceneObject> from = {}) {
        const int id = std::exchange(transactionID, CoinsManager::kNoTransaction);
        if (!World::Current().IsQuitting()) CoinsManager::Instance().StartAnimation(id, std::move(from));
    }

private:
    int transactionID;
};

}  // namespace quendale
