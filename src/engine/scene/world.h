#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/devices.h"
#include "engine/scene/event.h"
#include "engine/scene/preferences.h"
#include "engine/scene/random_source.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world_local.h"
#include "platform/background_work.h"
#include "platform/clocks.h"

namespace quendale {

struct WorldSetup {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;
    Vec2 displaySize{1080, 1920};
    UtcTime wallClock;
    std::uint64_t seed = 0;
};

// The clocks as of the current frame, in seconds.
struct FrameTime {
    std::uint64_t frame = 0;
    // Game time. It does not run on while a frame hangs or the application is away.
    float delta = 0;
    double now = 0;
    // Real time since the world began.
    double real = 0;
};

// Everything that one run of the program consists of: the scene, the clocks, the random source and the
// services. A host makes it, ticks it and hands it its time. There is one at a time, on the main thread.
class World {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr double kLongestDelta = 1.0 / 3;

    explicit World(WorldSetup setup);
    // A normal quit: every component hears OnQuit, then the scene is destroyed, then the services.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // One frame: posted calls, starts, fixed steps, OnFrame, routines, OnLateFrame, layout, the routines that
    // wait for the end of the frame, and deferred destruction. The wall clock advances by `realSeconds` too.
    void Tick(double realSeconds);
    void SetWallClock(UtcTime now) { wallClock = now; }
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    void SetDisplay(Vec2 size, Insets unsafe = {});

    // Asks the host to end the program.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    bool IsQuitting() const { return quitting; }

    // Scenes are numbered in the order they are added. A scene's builder makes its objects under the given
    // one, and they are created in that order once it returns.
    void AddScene(std::function<void(SceneObject&)> build) { scenes.push_back(std::move(build)); }
    // At the start of the next frame, replaces every object that is not kept across scenes.
    void LoadScene(int index) { nextScene = index; }
    // -1 before the first scene.
    int ActiveScene() const { return activeScene; }
    // How long after this frame a routine's wait on the clock ends or, at once, a scene is to load. Empty
    // when nothing is due, and a host keeps its own beat.
    std::optional<double> SecondsToNextDue() const;

    // The parent of the scene's topmost objects. Its rectangle is the display.
    SceneObject& Root() { return *root; }
    // The first active object of that name.
    SceneObject* FindObject(std::string_view name) const;
    // The components on active objects, created yet or not, in the order of the tree.
    template <class T>
    std::vector<T*> FindAll() const;

    // Runs the call at the start of the next frame, unless its owner is gone by then.
    void Post(const Tracked& owner, std::function<void()> call);

    const FrameTime& Time() const { return time; }
    UtcTime WallClock() const { return wallClock; }
    RandomSource& Random() { return random; }
    BackgroundWork& Background() { return background; }
    Preferences& GetPreferences() { return preferences; }
    Resources& GetResources() { return resources; }
    const std::filesystem::path& DataFolder() const { return setup.dataFolder; }
    const std::filesystem::path& CacheFolder() const { return setup.cacheFolder; }

    const Display& GetDisplay() const { return display; }
    void SetBackgroundColor(Color color);
    void SetKeepAwake(bool on) { display.keepAwake = on; }

    // Rises whenever something that may be visible changes; while it stands, so does the picture.
    std::uint64_t PictureVersion() const { return pictureVersion; }

    Event<> OnDisplayChanged;
    // The moments of a frame at which pending layout is to be done.
    Event<> OnLayoutDue;

private:
    friend class Component;
    friend class SceneObject;
    friend void InvalidatePicture();
    friend void* detail::WorldValue(std::size_t slot, const std::function<std::shared_ptr<void>()>& make);

    struct PostedCall {
        Ref<const Tracked> owner;
        std::function<void()> call;
    };

    void Enlist(Component& component);
    void Dismiss(const Component& component);
    template <class... Args>
    void NotifyRunning(void (Component::*notification)(Args...), Args... args);
    void ReplaceScene(int index);
    void RunPostedCalls();
    void StartNewcomers();
    void DestroyDoomed();
    void TidyUp();

    WorldSetup setup;
    FrameTime time;
    double fixedStepDebt = 0;
    UtcTime wallClock;
    Display display;
    std::uint64_t pictureVersion = 1;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;

    RandomSource random;
    BackgroundWork background;
    Preferences preferences;
    Resources resources;
    std::vector<void*> localsBySlot;
    std::vector<std::shared_ptr<void>> locals;

    std::vector<std::function<void(SceneObject&)>> scenes;
    int activeScene = -1;
    std::optional<int> nextScene;

    Scheduler scheduler;
    std::unique_ptr<SceneObject> root;
    // The running components in the order they were enabled, with gaps where one left during this frame.
    std::vector<Component*> roster;
    bool rosterHasGaps = false;
    std::vector<Ref<Component>> newcomers;
    std::vector<PostedCall> posted;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
};

template <class T>
std::vector<T*> World::FindAll() const {
    std::vector<T*> all = root->GetAllInChildren<T>();
    std::erase_if(all, [](const T* component) { return !component->Object().IsActiveInHierarchy(); });
    return all;
}

inline const FrameTime& Time() {
    return World::Current().Time();
}

inline UtcTime UtcNow() {
    return World::Current().WallClock();
}

inline LocalTime LocalNow() {
    return ToLocal(UtcNow());
}

// The world's global random source.
inline RandomSource& Random() {
    return World::Current().Random();
}

// Says that the next frame may look different.
void InvalidatePicture();

// Sets a field that the picture depends on. Returns whether that changed it.
template <class T>
bool ChangePicture(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    InvalidatePicture();
    return true;
}

namespace detail {

template <class T>
std::shared_ptr<T>& ServiceSlot() {
    static const WorldLocal<std::shared_ptr<T>> slot;
    return *slot;
}

}  // namespace detail

// Services are what the host gives a world, each known by its interface: `Provide<Clipboard>(...)`.
template <class T>
T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
    return *(detail::ServiceSlot<T>() = std::move(service));
}

template <class T>
T* FindService() {
    return detail::ServiceSlot<T>().get();
}

template <class T>
T& Service() {
    if (T* service = FindService<T>()) return *service;
    throw std::logic_error("the host provides no " + TypeName(typeid(T)));
}

}  // namespace quendale
