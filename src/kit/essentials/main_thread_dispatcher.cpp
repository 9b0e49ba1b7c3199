/*
 * Keeps one action queue and one current dispatcher for each world. Actions are queued whether or
 * not a dispatcher exists, and the current one drains the queue on its frame. The queue is created
 * on first use and held by shared pointer, so a worker given a copy can keep it alive by itself.
 */
#include "kit/essentials/main_thread_dispatcher.h"

#include <utility>

#include "engine/scene/world.h"

namespace quendale {
namespace {

const WorldLocal<Ref<MainThreadDispatcher>> instance;
const WorldLocal<std::shared_ptr<ActionQueue>> queue;

}  // namespace

void MainThreadDispatcher::SetUp() {
    if (*instance || World::Current().IsQuitting()) return;
    World::Current().Root().AddChild("MainThreadExecuter").Add<MainThreadDispatcher>();
}

void MainThreadDispatcher::executeInUpdate(std::function<void()> action) {
    Queue()->Enqueue(std::move(action));
}

std::shared_ptr<ActionQueue> MainThreadDispatcher::Queue() {
    if (!*queue) *queue = std::make_shared<ActionQueue>();
    return *queue;
}

void MainThreadDispatcher::OnCreate() {
    *instance = this;
    Object().KeepAcrossScenes();
}

void MainThreadDispatcher::OnFrame() {
    // `OnCreate` lets a newer dispatcher take over, so an older one must stay idle here.
    if (instance->Get() == this) Queue()->RunPending();
}

void MainThreadDispatcher::OnDisable() {
    // Just the current dispatcher may clear the entry, or an older one would unregister its
    // successor. Once cleared, `SetUp` can make another; pending actions stay in the queue.
    if (instance->Get() == this) *instance = nullptr;
}

}  // namespace quendale
