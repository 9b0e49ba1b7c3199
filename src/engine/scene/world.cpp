/*
 * Drives a world frame by frame and holds the lists that let the scene change during a frame.
 * Running components stand in a roster, new ones also wait in `newcomers` for their start, and
 * doomed and buried ones have lists of their own. Tick works these off in a fixed order and ends
 * with TidyUp, where buried memory is freed and the roster closes its gaps. Only one world can be
 * current, and other code reaches it through World::Current.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "platform/console.h"

namespace quendale {
namespace {

World* current = nullptr;

}  // namespace

// The count is shared by the whole process, so a slot keeps its number when one world follows
// another.
std::size_t detail::NextWorldSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void* detail::WorldValue(std::size_t slot, const std::function<std::shared_ptr<void>()>& make) {
    World& world = World::Current();
    if (slot >= world.localsBySlot.size()) world.localsBySlot.resize(slot + 1);
    if (!world.localsBySlot[slot]) {
        // `make` may ask for other world values and resize the table, so the slot is looked up
        // again afterwards. Values first made during that call are listed before this one and so
        // are destroyed after it.
        std::shared_ptr<void> value = make();
        world.localsBySlot[slot] = value.get();
        world.locals.push_back(std::move(value));
    }
    return world.localsBySlot[slot];
}

void InvalidatePicture() {
    ++World::Current().pictureVersion;
}

World::World(WorldSetup worldSetup)
    : setup(std::move(worldSetup)),
      wallClock(setup.wallClock),
      random(setup.seed),
      preferences(setup.dataFolder / "preferences.json"),
      resources(setup.assetsFolder),
      root(std::make_unique<SceneObject>(SceneObject::Key{}, "", nullptr)) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    SetDisplay(setup.displaySize);
}

World::~World() {
    quitting = true;
    NotifyRunning(&Component::OnQuit);
    root->DestroyNow();
    TidyUp();
    posted.clear();
    root.reset();

    // Newest first, while `current` still stands, so a value's destructor can reach the world and
    // the older values.
    while (!locals.empty()) {
        const std::shared_ptr<void> newest = std::move(locals.back());
        locals.pop_back();
        *std::ranges::find(localsBySlot, newest.get()) = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::Tick(double realSeconds) {
    // After a hang of 2 seconds, game time moves by a third of a second and real time by 2.
    const double gameSeconds = std::min(realSeconds, kLongestDelta);
    ++time.frame;
    time.delta = static_cast<float>(gameSeconds);
    time.now += gameSeconds;
    time.real += realSeconds;
    wallClock += std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(realSeconds));

    background.Collect();
    // The request is cleared first, so a LoadScene made while the scene is built holds for the
    // next frame. Posted calls come after this, so those whose owners went with the old scene are
    // dropped.
    if (nextScene) ReplaceScene(*std::exchange(nextScene, std::nullopt));
    RunPostedCalls();
    StartNewcomers();

    // The remainder carries over: a frame of 0.05 seconds from no debt runs two steps and leaves
    // about 0.01.
    for (fixedStepDebt += gameSeconds; fixedStepDebt >= kFixedStep; fixedStepDebt -= kFixedStep) {
        NotifyRunning(&Component::OnFixedStep);
    }
    NotifyRunning(&Component::OnFrame);
    scheduler.Resume(Waiting::Phase::Frame);
    StartNewcomers();
    NotifyRunning(&Component::OnLateFrame);
    OnLayoutDue.Raise();

    scheduler.Resume(Waiting::Phase::EndOfFrame);
    StartNewcomers();
    DestroyDoomed();
    OnLayoutDue.Raise();
    TidyUp();
}

std::optional<double> World::SecondsToNextDue() const {
    if (nextScene) return 0;
    const std::optional<double> due = scheduler.NextDue(time.now);
    return due ? std::optional(*due - time.now) : std::nullopt;
}

void World::SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) != isPaused) NotifyRunning(&Component::OnPause, isPaused);
}

void World::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) != isFocused) NotifyRunning(&Component::OnFocus, isFocused);
}

void World::SetDisplay(Vec2 size, Insets unsafe) {
    display.size = size;
    display.unsafe = unsafe;
    root->Transform().SetPlacement({.pivot = {0, 0}, .sizeDelta = size});
    OnDisplayChanged.Raise();
}

void World::SetBackgroundColor(Color color) {
    ChangePicture(display.background, color);
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    root->Visit([&](SceneObject& object) {
        if (!found && object.activeInHierarchy && object.name == name) found = &object;
    });
    return found;
}

void World::Post(const Tracked& owner, std::function<void()> call) {
    posted.push_back({owner, std::move(call)});
}

void World::Enlist(Component& component) {
    component.rosterSlot = roster.size();
    roster.push_back(&component);
    if (!component.started) newcomers.emplace_back(component);
}

void World::Dismiss(const Component& component) {
    // Leaves a gap instead of erasing, since NotifyRunning may be walking the roster by index.
    roster[component.rosterSlot] = nullptr;
    rosterHasGaps = true;
}

template <class... Args>
void World::NotifyRunning(void (Component::*notification)(Args...), Args... args) {
    // The application's events have arguments or end the world; the frame's own wait for a component's start.
    const bool needsStart = sizeof...(Args) == 0 && !quitting;
    for (std::size_t i = 0, count = roster.size(); i < count; ++i) {
        Component* component = roster[i];
        if (component && (component->started || !needsStart)) component->Notify(notification, args...);
    }
}

void World::ReplaceScene(int index) {
    for (SceneObject& object : root->Children()) {
        if (!object.persistent) object.Destroy();
    }
    DestroyDoomed();

    activeScene = index;
    // The flag is set on the root alone: objects kept from the last scene keep their state, while
    // new children copy it and wait.
    root->held = root->heldInHierarchy = true;
    console::Guard("building a scene", [&] { scenes.at(index)(*root); });
    root->held = false;
    root->Refresh();
}

void World::RunPostedCalls() {
    for (const PostedCall& each : std::exchange(posted, {})) {
        if (each.owner) console::Guard("posted call", each.call);
    }
}

void World::StartNewcomers() {
    while (!newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            // A component switched off before its start is skipped, and Enlist lists it again when
            // it next runs. One listed twice starts once.
            if (!component || !component->running || component->started) continue;
            component->started = true;
            component->Notify(&Component::OnStart);
        }
    }
}

void World::DestroyDoomed() {
    const auto destroy = [](const auto& doomed) {
        for (const auto& each : doomed) {
            if (each) each->DestroyNow();
        }
    };
    // Callbacks may doom more, so this goes on until both lists are empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        destroy(std::exchange(doomedComponents, {}));
        destroy(std::exchange(doomedObjects, {}));
    }
}

void World::TidyUp() {
    buriedComponents.clear();
    buriedObjects.clear();
    if (!std::exchange(rosterHasGaps, false)) return;
    std::erase(roster, nullptr);
    // In a roster of A, gap, B, the slot of B goes from 2 to 1; Dismiss relies on it to find the
    // entry.
    for (std::size_t slot = 0; slot < roster.size(); ++slot) roster[slot]->rosterSlot = slot;
}

}  // namespace quendale
