/*
 * Checks the life of a world: which notifications components hear and in what order, how
 * destruction, scene loads and exceptions change that, and what outlasts a restart. Witness
 * components append "object notification" to one shared list, and tests compare it after running
 * frames. The later tests cover preferences files, events whose listeners change during a raise,
 * and rectangles anchored to a parent.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down every notification, and runs the test's action in one of them.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& heard) : heard(heard) {}

    // Empty by default, which matches no notification, so a witness without an action never calls
    // the empty function. Set both together.
    std::string actsIn;
    std::function<void()> action;

private:
    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnFrame() override { Hear("frame"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
    void OnQuit() override { Hear("quit"); }

    void Hear(const std::string& notification) {
        // The entry is written before the action runs, since the action may throw or destroy this
        // object.
        heard.push_back(Object().Name() + " " + notification);
        if (notification == actsIn) action();
    }

    std::vector<std::string>& heard;
};

// A base of its own, listed before WorldTest, so that it is destroyed after it. Witnesses still
// write to the list while the world is torn down.
struct Heard {
    std::vector<std::string> heard;
};

class Life : protected Heard, public WorldTest {
protected:
    Witness& AddWitness(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Witness>(heard);
    }
    // Hands over the entries so far and leaves the list empty, so the next check sees only what
    // came later.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
};

TEST_F(Life, ATemplateIsBuiltWholeBeforeAnyoneHearsAndInactivePartsWait) {
    SceneObject& a = Root().Instantiate({"a", [&](SceneObject& object) {
                                             object.Add<Witness>(heard);
                                             AddWitness(object, "b");
                                             AddWitness(object, "c").Object().SetActive(false);
                                             // Checked while the builder still runs: adding
                                             // components inside a template notifies nobody yet.
                                             EXPECT_THAT(heard, IsEmpty());
                                         }});
    Frames();
    // Create and enable go object by object, but both starts come before the first frame call. The
    // inactive "c" hears nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start",
                                         "a frame", "b frame"));

    a.Find("b")->SetActive(false);
    a.Find("c")->SetActive(true);
    world.reset();
    // "c" is created only on its first activation, and no frame follows to start it. The inactive
    // "b" misses quit and has no second disable, but it was created and so still hears destroy.
    EXPECT_THAT(TakeHeard(), ElementsAre("b disable", "c create", "c enable", "a quit", "c quit", "a disable",
                                         "c disable", "a destroy", "b destroy", "c destroy"));
}

TEST_F(Life, ACallbackMayDestroyItsOwnTree) {
    Witness& first = AddWitness(Root(), "a");
    Witness& second = AddWitness(first.Object(), "b");
    const Ref<Witness> handle = second;
    Frames();
    heard.clear();

    first.actsIn = "frame";
    first.action = [&] { first.Object().DestroyNow(); };
    // Destroying "a" disables "b", which then asks for its own destruction in the midst of the
    // first. Each must still hear destroy just once, and "b" must get no frame call.
    second.actsIn = "disable";
    second.action = [&] { second.Object().DestroyNow(); };
    Frames(2);

    EXPECT_THAT(heard, ElementsAre("a frame", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(Life, AnObjectThatSwitchesItselfOffWhenCreatedIsNotEnabled) {
    Root().Instantiate({"a", [&](SceneObject& object) {
                            Witness& witness = object.Add<Witness>(heard);
                            witness.actsIn = "create";
                            // Runs between create and enable, so enable is dropped, and the child
                            // "b" is not even created.
                            witness.action = [&object] { object.SetActive(false); };
                            AddWitness(object, "b");
                        }});
    Frames();
    EXPECT_THAT(heard, ElementsAre("a create"));
}

TEST_F(Life, DeferredDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Witness> witness = AddWitness(Root(), "a");
    witness->Object().Destroy();
    // Destroy only marks the object, so the handle holds until the frame has run. Using the handle
    // after that throws instead of reaching a dead object.
    EXPECT_TRUE(witness);
    Frames();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Destroy(), std::logic_error);
}

TEST_F(Life, AThrowingCallbackEndsOnlyItself) {
    Witness& thrower = AddWitness(Root(), "a");
    thrower.actsIn = "start";
    thrower.action = [] { throw std::runtime_error("broken"); };
    AddWitness(Root(), "b");
    // Adding to the live tree has already produced create and enable, which this test leaves out.
    heard.clear();
    Frames();

    // "a" still gets its frame call after its start threw: the exception ends that one call and
    // does not disable the component.
    EXPECT_THAT(heard, ElementsAre("a start", "b start", "a frame", "b frame"));
    EXPECT_THAT(log.TakeExceptions(), ElementsAre("Witness on a: broken"));
}

TEST_F(Life, ASceneLoadKeepsOnlyWhatAskedToStay) {
    world->AddScene([&](SceneObject& scene) {
        AddWitness(scene, "gone");
        // Kept from below a parent that goes away with its scene, so being kept doesn't depend on
        // standing at the top.
        AddWitness(scene.AddChild("holder"), "kept").Object().KeepAcrossScenes();
    });
    world->AddScene([&](SceneObject& scene) { AddWitness(scene, "new"); });
    world->LoadScene(0);
    Frames();
    heard.clear();
    world->LoadScene(1);
    Frames();

    EXPECT_EQ(world->ActiveScene(), 1);
    // The old scene is gone before the new one is created. "kept" hears no disable, enable or
    // second start, only its next frame.
    EXPECT_THAT(heard, ElementsAre("gone disable", "gone destroy", "new create", "new enable", "new start",
                                   "kept frame", "new frame"));
}

TEST_F(Life, ASecondWorldInheritsOnlyTheDataFolder) {
    // The static outlives both worlds while its value belongs to one of them: 5 is set in the
    // first, and the second starts from 60 again.
    static WorldLocal<int> price{60};
    *price = 5;
    struct Compass {};
    Provide<Compass>(std::make_shared<Compass>());
    world->GetPreferences().SetString("theme", "dark");
    Restart();

    EXPECT_EQ(*price, 60);
    EXPECT_EQ(FindService<Compass>(), nullptr);
    EXPECT_EQ(world->GetPreferences().GetString("theme"), "dark");
}

TEST_F(Life, DamagedPreferencesAreSetAsideWithoutTheirTextInTheLog) {
    // The text stops being JSON at the escape byte, the eleventh counted from one. Those escape
    // characters would clear a terminal if echoed, so the log gives the position and not the
    // content.
    WriteFileAtomically(dataFolder / "preferences.json", "{\"theme\": \x1b[2J secret");
    Restart();

    EXPECT_EQ(world->GetPreferences().GetString("theme"), "");
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "preferences.json.damaged"));
    EXPECT_TRUE(log.Has("preferences.json is damaged (not JSON (at byte 11))"));
    EXPECT_FALSE(log.Has("secret"));
}

TEST(Preferences, AreSetAsideWhenTheyDoNotParseAndLeftAloneWhenTheyCannotBeRead) {
    const TempFolder folder;
    const ConsoleCapture log;
    WriteFileAtomically(folder / "preferences.json", "{not json");
    EXPECT_EQ(Preferences(folder / "preferences.json").GetString("theme"), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.damaged"));

    // The name is free because the damaged file was moved away. A directory can't be read as a
    // file, which says nothing about damaged content, so it must stay in place and the constructor
    // throws.
    std::filesystem::create_directory(folder / "preferences.json");
    EXPECT_THROW(Preferences(folder / "preferences.json"), UnreadableFile);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.2.damaged"));
}

TEST(Event, SurvivesListenersThatLeaveJoinOrDestroyItWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Tracked first, second, last;
    auto third = std::make_unique<Tracked>();
    std::string heard;

    event->SubscribeOnce(first, [&](int) {
        heard += "first ";
        event->Unsubscribe(second);
        third.reset();
        // Added during the first raise, so it is called only from the second, where it destroys
        // the event in the middle of raising.
        event->Subscribe(first, [&] { event.reset(); });
    });
    event->Subscribe(second, [&] { heard += "second "; });
    event->Subscribe(*third, [&] { heard += "third "; });
    event->Subscribe(last, [&](int value) { heard += fmt::format("last{} ", value); });

    event->Raise(1);
    ASSERT_TRUE(event);
    event->Raise(2);
    // In the first raise "second" is unsubscribed and "third" destroyed before their turn. In the
    // second, "first" is gone because it subscribed once.
    EXPECT_EQ(heard, "first last1 last2 ");
    EXPECT_FALSE(event);
}

using Anchors = WorldTest;

TEST_F(Anchors, ChildrenFollowTheirParentThroughPivotScaleAndResize) {
    SceneObject& panel = Root().AddChild("panel", {.pivot = {0, 1}, .sizeDelta = {400, 200}});
    RectTransform& bar = panel.AddChild("bar", {.anchorMin = {0, 0}, .anchorMax = {1, 0}}).Transform();
    bar.SetOffsets({10, 0}, {-30, 50});
    // The panel's upper left pivot stands at (540, 960), so its lower left is (540, 760). The bar
    // spans the panel's width less 10 and 30: 400 - 40 = 360.
    EXPECT_EQ(bar.WorldRect(), (Rect{{550, 760}, {910, 810}}));

    panel.Transform().SetSizeDelta({200, 100});
    panel.Transform().SetScale(2);
    EXPECT_EQ(bar.Size(), (Vec2{160, 50}));
    // Size stays in local units, 200 - 40 = 160. Scale 2 doubles offsets and extent in the world:
    // 540 + 2 * 10 = 560, and 560 + 320 = 880.
    EXPECT_EQ(bar.WorldRect(), (Rect{{560, 760}, {880, 860}}));

    bar.SetWorldPosition({100, 100});
    EXPECT_EQ(bar.WorldPosition(), (Vec2{100, 100}));
}

}  // namespace
}  // namespace quendale
