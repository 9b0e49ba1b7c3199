/*
 * Checks three kinds of single instance: Singleton and SceneSingleton, which can be made on
 * demand, and SingletonComponent, which has to be placed. The small types below count set-ups or
 * carry a template, and Visitor runs a test's code at the moment of creation or destruction. Which
 * instance is kept depends on who asks first and on when scenes load, so the order of steps in
 * each test is essential.
 */
#include "kit/essentials/singleton.h"

#include "kit/essentials/scene_singleton.h"
#include "kit/essentials/singleton_component.h"
#include "support/world_test.h"

namespace quendale {
namespace {

struct Mayor : Singleton<Mayor> {
    void OnCreateInstance() override { ++setUps; }
    // Static, so it adds up over all instances and would show a set-up run by a rival. It also
    // outlasts a test, which is why the fixture resets it.
    static inline int setUps = 0;
};

struct Guest : Singleton<Guest> {
    static constexpr TemplateAttribute kTemplate{.Name = "Guest"};
    int room = 0;
};

struct Well : SceneSingleton<Well> {
    void Initialize() override { ++setUps; }
    int setUps = 0;
};

struct Mill : SceneSingleton<Mill> {
    static constexpr TemplateAttribute kTemplate{.Name = "Mill"};
};

struct Gate : SingletonComponent<Gate> {};

struct Visitor : Component {
    void OnCreate() override {
        if (onCreate) onCreate();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    std::function<void()> onCreate;
    std::function<void()> onDestroy;
};

class Singletons : public WorldTest {
protected:
    Singletons() { Mayor::setUps = 0; }

    void LoadScene(std::function<void(SceneObject&)> build = [](SceneObject&) {}) {
        world->AddScene(std::move(build));
        // The scene just added is taken to be the one after the active scene, which holds as long
        // as each added scene is loaded before the next is added.
        world->LoadScene(world->ActiveScene() + 1);
        Frames();
    }
};

TEST_F(Singletons, AreMadeOnFirstUseAndOutliveScenesThatBringTheirOwn) {
    EXPECT_FALSE(Mayor::Instantiated());
    const Ref<Mayor> mayor = Mayor::Instance();
    const Ref<Well> well = Well::Instance();

    LoadScene([](SceneObject& scene) {
        scene.AddChild("rival").Add<Mayor>();
        scene.AddChild("rival").Add<Well>();
    });

    // The instances made before the load win, and the objects the scene brought are removed
    // without being set up.
    EXPECT_EQ(&Mayor::Instance(), mayor.Get());
    EXPECT_FALSE(Mayor::Destroyed());
    EXPECT_EQ(Mayor::setUps, 1);
    EXPECT_EQ(Well::Instance(), well.Get());
    EXPECT_EQ(well->setUps, 1);
    EXPECT_EQ(Root().Find("rival"), nullptr);
}

TEST_F(Singletons, ChosenBeforeTheirCreationStayAndAreSetUpOnce) {
    LoadScene([](SceneObject& scene) {
        // This object is created before its siblings, so the request finds "first" placed but not
        // yet created. It is chosen and set up at once, and its own creation later must not repeat
        // that.
        scene.AddChild("early").Add<Visitor>().onCreate = [] {
            Mayor::Instance().Touch();
            Well::Instance();
        };
        for (const char* name : {"first", "second"}) {
            scene.AddChild(name).Add<Mayor>();
            scene.AddChild(name).Add<Well>();
        }
    });

    EXPECT_EQ(Mayor::Instance().Object().Name(), "first");
    EXPECT_EQ(Mayor::setUps, 1);
    EXPECT_EQ(Well::Instance()->Object().Name(), "first");
    EXPECT_EQ(Well::Instance()->setUps, 1);
    EXPECT_EQ(Root().Find("second"), nullptr);
    EXPECT_EQ(log.Count("more than one instance of Singleton of type \"Mayor\""), 1);
}

TEST_F(Singletons, ComeFromTheirTemplateAndGoWithTheirSceneWhenNotPersistent) {
    // With no template to be found, Guest throws and Mill gives null; neither attempt leaves an
    // object behind.
    EXPECT_THROW(Guest::Instance(), std::runtime_error);
    EXPECT_EQ(Mill::Instance(), nullptr);
    EXPECT_EQ(Root().ChildCount(), 0u);

    world->GetResources().AddTemplate({"Guest", [](SceneObject& object) { object.Add<Guest>().room = 12; }});
    // The template adds no Mill component, and Instance still has to return one.
    world->GetResources().AddTemplate({"Mill", [](SceneObject&) {}});
    EXPECT_EQ(Guest::Instance().room, 12);
    EXPECT_NE(Mill::Instance(), nullptr);

    LoadScene();
    EXPECT_TRUE(Guest::Destroyed());
    // Asking again makes a new Guest from the template, which also clears the Destroyed flag.
    Guest::Instance().Touch();
    EXPECT_FALSE(Guest::Destroyed());
}

TEST_F(Singletons, APlacedOneKeepsItsRegistrationAgainstASecond) {
    EXPECT_EQ(Gate::Instance(), nullptr);
    EXPECT_TRUE(log.Has("Returning null instance for component of type Gate."));

    Gate& first = Spawn<Gate>();
    Gate& second = Spawn<Gate>();
    EXPECT_TRUE(log.Has("Instance already set for type Gate"));
    EXPECT_EQ(Gate::Instance(), &first);

    // The refused instance must not clear the registration of the first when it goes.
    second.Object().DestroyNow();
    EXPECT_EQ(Gate::Instance(), &first);
}

TEST_F(Singletons, AreNeitherLostNorMadeWhileQuittingAndDoNotReachTheNextWorld) {
    const Mayor* mayor = &Mayor::Instance();
    const Gate* gate = &Spawn<Gate>();
    bool asked = false;
    // Runs in the middle of the shutdown: existing instances can still be reached, but a request
    // for the missing Well gives null and creates nothing.
    Spawn<Visitor>().onDestroy = [&] {
        asked = true;
        EXPECT_EQ(&Mayor::Instance(), mayor);
        EXPECT_EQ(Gate::Instance(), gate);
        EXPECT_EQ(Well::Instance(), nullptr);
    };

    Restart();
    // Without this check the expectations in the callback could be skipped unnoticed.
    EXPECT_TRUE(asked);
    EXPECT_FALSE(Mayor::Instantiated() || Mayor::Destroyed() || Gate::Exists());
}

}  // namespace
}  // namespace quendale
