#include "kit/essentials/action_queue.h"

#include <stdexcept>
#include <utility>

#include "platform/console.h"

namespace quendale {

void ActionQueue::Enqueue(std::function<void()> action) {
    if (!action) throw std::invalid_argument("action");
    const std::lock_guard lock(mutex);
    pending.push_back(std::move(action));
}

bool ActionQueue::RunPending() {
    std::unique_lock lock(mutex);
    const auto due = std::exchange(pending, {});
    lock.unlock();

    for (const auto& action : due) console::Guard("queued action", action);
    return !due.empty();
}

}  // namespace quendale
