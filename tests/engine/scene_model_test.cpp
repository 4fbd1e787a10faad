/*
 * Checks in which order the scene calls its components and how long objects, delayed calls,
 * routines, tweens and event handlers live. Callbacks and Noting closures write lines into one
 * shared diary; a test advances time with Step or Wait and then compares the lines in exact order.
 * TakeDiary empties the diary, so each comparison covers what came since the last one. Exceptions
 * thrown inside a step are gathered apart and read with TakeErrors. The last tests turn to
 * mirrored transforms, changes of parent and the ordered map.
 */
#include "engine/core/memory_reserve.h"
#include "engine/core/ordered_map.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "support/little_memory.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> diary;
std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
std::function<void()> Noting(std::string line) {
    return [line] { diary.push_back(line); };
}

/// Writes each callback into the diary.
class Witness : public Component {
public:
    // Runs inside OnDestroy, after the note, so that a test can act in the middle of the
    // destruction.
    std::function<void()> whenDestroyed;

private:
    void Note(const char* step) { diary.push_back(Owner().name + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (whenDestroyed) whenDestroyed();
    }
};

class SceneModel : public SceneTest {
protected:
    // The diary is global, so lines left over from an earlier test would otherwise turn up in this
    // one.
    SceneModel() { diary.clear(); }
    // A bare component writes nothing itself, which leaves only the test's own lines in the diary.
    Component& Plain() { return Object::Create("plain").Add<Component>(); }
};

TEST_F(SceneModel, ASceneWakesStepByStepInTheOrderOfBuilding) {
    Scene::Open([] {
        Object::Create("a").Add<Witness>();
        Object::Create("b").Add<Witness>();
    });
    Step();
    // The scene goes phase by phase and not object by object: every object is created before the
    // first is enabled, and so on.
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                         "a update", "b update"));
}

TEST_F(SceneModel, AFrameKeepsItsOrderAndAFailureEndsOnlyItsOwnStep) {
    class Clumsy : public Component {
        // Added before the witness, so the exception comes ahead of the witness's update, which
        // must still run. The late update of the same component runs too.
        void OnUpdate() override { throw std::runtime_error("mishap"); }
        void OnLateUpdate() override { diary.push_back("late"); }
    };
    Object& object = Object::Create("a");
    object.Add<Clumsy>();
    Witness& witness = object.Add<Witness>();
    // Outside the building of a scene a component is created and enabled as soon as it is added.
    // Those two notes are dropped here.
    TakeDiary();
    // The requests below are made in nearly the reverse of the order in which they must take
    // effect, so that the frame and not the calls decides it.
    Scene::Register({Noting("next scene")});
    Scene::Load(0);
    object.Destroy();
    Tween::Scale(object, Vec3(2), {.duration = 0, .onComplete = Noting("tween")});
    witness.Invoke(0, Noting("call"));
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a start", "a update", "call", "tween", "late", "a disable", "a destroy", "next scene"));
    EXPECT_THAT(TakeErrors(), ElementsAre("mishap"));
}

TEST_F(SceneModel, AnInactiveCopyWaitsAndThePrototypeNeverWakes) {
    const Template sleeper("a", [](Object& object) {
        object.AddChild("b").Add<Witness>();
        object.SetActive(false);
    });
    sleeper.Prototype().SetActive(true);
    Object& copy = sleeper.Instantiate();
    Step();
    EXPECT_THAT(TakeDiary(), IsEmpty());
    // The copy and its child; the prototype is not counted.
    EXPECT_EQ(Scene::ObjectCount(), 2);

    // Switched on and off before a frame, the child is created, enabled and disabled but not
    // started. The second switch enables it without creating it again, and the step after that
    // starts it.
    copy.SetActive(true);
    copy.SetActive(false);
    Step();
    copy.SetActive(true);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("b create", "b enable", "b disable", "b enable", "b start", "b update"));
}

TEST_F(SceneModel, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> parent = Object::Create("a");
    const Ref<Witness> witness = parent->AddChild("b", {1, 2, 3}).Add<Witness>();
    // While the child is being destroyed its parent can still be followed, and the child still
    // found under it in its place.
    witness->whenDestroyed = [&] { EXPECT_EQ(parent->Find("b")->Position(), Vec3(1, 2, 3)); };
    Step();
    TakeDiary();

    parent->Destroy();
    // Asking again, or asking for a child of what is already leaving, must not repeat the
    // callbacks. All of them go at the end of the frame, after one last update.
    parent->Destroy();
    witness->Owner().Destroy();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("b update", "b disable", "b destroy"));
    EXPECT_FALSE(parent || witness);
    EXPECT_THROW(*parent, std::logic_error);
}

TEST_F(SceneModel, ASceneChangeDropsWhatWasMadeMeanwhile) {
    Scene::Register({[] {}});
    // Makes an object while the old scene is being taken down. It belongs to neither scene, so it
    // is dropped without a single callback.
    Object::Create("a").Add<Witness>().whenDestroyed = [] { Object::Create("late").Add<Witness>(); };
    Object::Create("b").Add<Witness>();
    Step();
    TakeDiary();
    Scene::Load(0);
    Step(2);
    // The change waits for the end of the frame. All objects are disabled before the first is
    // destroyed.
    EXPECT_THAT(TakeDiary(), ElementsAre("a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneModel, WantOfMemoryBeyondTheSpentReserveGivesTheSceneUpForTheOneAskedInstead) {
    if (WatchesMemory()) GTEST_SKIP() << "the address sanitizer stops at an allocation that no memory could hold";
    // The first failure spends the reserve, and the next is beyond it.
    const auto build = [] {
        Object::Create("town").Add<Witness>();
        // The language lets a compiler leave out a matching new and delete. Storing the pointer in
        // a volatile keeps the allocation, which at 2^46 bytes is 64 TiB.
        static char* volatile unheld = nullptr;
        unheld = new char[std::size_t{1} << 46];
        delete[] unheld;
    };
    Scene::Register({[] { Object::Create("menu").Add<Witness>(); }, build});
    // Shared by the whole program, so the old handler is kept and put back at the end. The handler
    // asks for scene 0 in place of the one that failed.
    const auto before = std::exchange(Engine::OnShortage, [] {
        diary.push_back("shortage");
        Scene::Load(0);
    });
    ASSERT_TRUE(MemoryReserve::Take());
    Scene::Load(1);
    Step();
    // Nothing is heard of "town", as building failed before its objects were woken. The menu is
    // started with the change, and its first update waits for the next frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("shortage", "menu create", "menu enable", "menu start"));
    EXPECT_EQ(Scene::Index(), 0);
    EXPECT_FALSE(MemoryReserve::WasSpent()) << "given back, and ready to be taken again";
    EXPECT_EQ(Scene::ObjectCount(), 1);

    // Without a reserve nothing was set aside for it, and the program cannot go on.
    Scene::Load(1);
    EXPECT_THROW(Step(), std::bad_alloc);
    Engine::OnShortage = before;
}

TEST_F(SceneModel, DelayedCallsKeepTheirOrderSurviveDisablingAndDieWithTheirOwner) {
    Component &sleeping = Plain(), &dying = Plain();
    sleeping.Invoke(0.1f, Noting("first"));
    sleeping.Invoke(0.1f, [] { throw std::runtime_error("mishap"); });
    sleeping.Invoke(0.1f, Noting("second"));
    sleeping.Invoke(0.1f, Noting("cancelled")).Cancel();
    dying.Invoke(0.1f, Noting("dead"));
    sleeping.Owner().SetActive(false);
    dying.Owner().Destroy();
    // Five steps stay short of 0.1 seconds and the sixth reaches it. Time goes on for the calls
    // although their object is inactive.
    Step(5);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    Step();
    // Calls due at the same time run in the order they were asked for, and the one that throws
    // between them does not stop the second.
    EXPECT_THAT(TakeDiary(), ElementsAre("first", "second"));
    EXPECT_THAT(TakeErrors(), ElementsAre("mishap"));

    sleeping.InvokeRepeating(0.1f, 0.1f, Noting("tick"));
    Wait(1);
    sleeping.CancelInvokes();
    Wait(1);
    // Ten ticks in the first second, on an object that is still inactive, and none in the second
    // after the cancelling.
    EXPECT_EQ(TakeDiary().size(), 10u);
}

// Waits a frame after the last number too, so whoever awaits it goes on one frame after that
// number was written.
Routine Count(int upTo) {
    for (int i = 1; i <= upTo; ++i) {
        diary.push_back(std::to_string(i));
        co_await NextFrame{};
    }
}

Routine CountTwice() {
    co_await Count(2);
    co_await Seconds{0.5f};
    co_await Count(3);
}

TEST_F(SceneModel, RoutinesRunAtOnceAndStopWithTheirObject) {
    Component& owner = Plain();
    owner.StartRoutine(CountTwice());
    EXPECT_THAT(TakeDiary(), ElementsAre("1"));
    // The 2 comes a frame after the start, and the pause of half a second begins a frame later
    // still. It is therefore not over when this wait ends, and takes the two steps below.
    Wait(0.5f);
    EXPECT_THAT(TakeDiary(), ElementsAre("2"));
    Step(2);
    // Switching the object off ends the routine for good: switching it on again does not bring the
    // 2 and 3 that were left.
    owner.Owner().SetActive(false);
    owner.Owner().SetActive(true);
    Wait(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("1"));
}

TEST_F(SceneModel, TheNewestTweenWritesLastAndNoneOutlivesItsTarget) {
    Object &kept = Object::Create("kept"), &lost = Object::Create("lost");
    Tween::Scale(kept, Vec3(2), {.duration = 1, .onComplete = Noting("older")});
    // Both tweens write the scale in every frame. The newer writes last, so 5 wins, but the older
    // still runs to its end and reports it. Being inactive stops neither.
    Tween::Scale(kept, Vec3(5), {.duration = 1, .ease = Ease::OutBounce, .onComplete = Noting("newer")});
    Tween::Scale(lost, Vec3(5), {.duration = 1, .onComplete = Noting("lost")});
    kept.SetActive(false);
    lost.DestroyAfter(0.5f);
    Wait(1);
    EXPECT_EQ(kept.LocalScale(), Vec3(5));
    EXPECT_THAT(TakeDiary(), ElementsAre("older", "newer"));
}

TEST_F(SceneModel, AnEventSkipsHandlersThatLeftDuringTheRaise) {
    Event<int> event;
    Component& owner = Plain();
    // Declared ahead of the first handler, which captures it by reference and lets go of it during
    // the raise.
    Subscription second;
    const Subscription first = event.Subscribe([&](int depth) {
        diary.push_back(fmt::format("first {}", depth));
        second.Reset();
        // Raises the event again from within its own handler, once only, as the inner call has
        // depth 1. The second handler is gone by then, and neither raise may reach it.
        if (depth == 0) event.Raise(1);
    });
    second = event.Subscribe([](int) { diary.push_back("second"); });
    event.Connect(owner, [](int) { diary.push_back("owned"); });
    owner.Owner().Destroy();
    Step();
    event.Raise(0);
    EXPECT_THAT(TakeDiary(), ElementsAre("first 0", "first 1"));
}

TEST_F(SceneModel, AnEventDestroyedByItsOwnHandlerFinishesThatHandlerAndNoOther) {
    auto event = std::make_unique<Event<int>>();
    const Subscription first = event->Subscribe([&, note = std::string("first after")](int) {
        event.reset();
        diary.push_back(note);  // Its own capture outlives the event for the rest of the call.
    });
    // Both subscriptions are held longer than the event, so letting go of them at the end must
    // work without it.
    const Subscription second = event->Subscribe([](int) { diary.push_back("second"); });
    event->Raise(0);
    EXPECT_EQ(event, nullptr);
    EXPECT_THAT(TakeDiary(), ElementsAre("first after"));
}

TEST_F(SceneModel, HandlersSubscribedDuringARaiseWaitForTheNextAndTheRestAreStillCalled) {
    Event<int> event;
    Subscription leaving = event.Subscribe([](int) { diary.push_back("leaving"); });
    std::vector<Subscription> added;
    const Subscription adding = event.Subscribe([&](int round) {
        diary.push_back(fmt::format("adding {}", round));
        // Adds handlers in the first round only, so the second raise has exactly 40 of them to
        // call.
        if (round > 0) return;
        leaving.Reset();
        // Enough to fill the list, which must not be swept under the raise.
        for (int i = 0; i < 40; ++i) added.push_back(event.Subscribe([](int) { diary.push_back("added"); }));
    });
    const Subscription after = event.Subscribe([](int) { diary.push_back("after"); });
    event.Raise(0);
    EXPECT_THAT(TakeDiary(), ElementsAre("leaving", "adding 0", "after"));
    event.Raise(1);
    const std::vector<std::string> next = TakeDiary();
    EXPECT_EQ(std::ranges::count(next, "added"), 40);
    EXPECT_EQ(std::ranges::count(next, "after"), 1);
}

TEST_F(SceneModel, RightAnglesReadBackExactlyUnderMirrors) {
    EXPECT_LT(glm::distance(Yaw(90) * Axis::Forward, Axis::Right), 1e-6f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({20, 200, 310})), Vec3(20, 200, 310)), 1e-3f);
    for (const int outer : {0, 90, 180, 270}) {
        for (const int inner : {0, 90, 180, 270}) {
            Object& parent = Object::Create("mirror").SetLocalRotation(Yaw(outer)).SetLocalScale({-1, 1, 1});
            Object& child = parent.AddChild("child").SetLocalRotation(Yaw(inner));
            // A mirror along x reverses the sense of the child's turn, so the yaw is outer minus
            // inner. Adding 360 keeps it from going below zero: 0 and 90 give 270.
            EXPECT_EQ(child.YawAngle(), (360 + outer - inner) % 360);
            // With no offset and a z scale of 1, the transformed point equals the direction.
            EXPECT_LT(glm::distance(child.Forward(), child.TransformPoint(Axis::Forward)), 1e-5f);
            // Setting a world rotation has to undo the mirror of the parent to read back the same
            // angle.
            EXPECT_EQ(child.SetRotation(Yaw(inner)).YawAngle(), inner);
        }
    }
}

/// Counts the moves that its object is told of.
class Follower : public Component {
public:
    int moves = 0;

private:
    void OnMoved() override { ++moves; }
};

TEST_F(SceneModel, AnObjectHandedToAParentThatStandsWhereItsOwnStoodHasNotMoved) {
    const auto placed = [](const char* name, Vec3 position, float yaw) -> Object& {
        return Object::Create(name).SetLocalPosition(position).SetLocalRotation(Yaw(yaw));
    };
    Object& origin = placed("origin", Vec3(0), 0);
    Object& home = placed("home", {6, 3, -9}, 90);
    const struct {
        const char* what;
        Object* to;
        bool moves;
    } cases[] = {
        {"its twin", &placed("twin", {6, 3, -9}, 90), false},
        {"one turned otherwise", &placed("turned", {6, 3, -9}, 180), true},
        {"one elsewhere", &placed("elsewhere", {6, 4, -9}, 90), true},
        {"one at the origin", &origin, true},
        {"the top of the scene", nullptr, false},
    };
    for (const auto& [what, to, moves] : cases) {
        SCOPED_TRACE(what);
        // The top of the scene stands where the origin does, so that case starts from the origin
        // for the object not to move.
        Object& from = to == nullptr ? origin : home;
        Object& object = from.AddChild("object", {1, 0, 2});
        Object& child = object.AddChild("child", {0, 1, 0});
        auto& objectFollower = object.Add<Follower>();
        auto& childFollower = child.Add<Follower>();
        const Vec3 before = child.Position();  // Also lets both hear of their next move.
        object.SetParent(to);
        // The flag compares as 0 or 1, so a real move must be told exactly once, to the object and
        // to its child alike.
        EXPECT_EQ(objectFollower.moves, moves);
        EXPECT_EQ(childFollower.moves, moves);
        EXPECT_EQ(object.Parent(), to);
        // The object keeps its local place under the new parent: (1, 0, 2) and the child's (0, 1,
        // 0) add up to (1, 1, 2).
        EXPECT_LT(glm::distance(child.Position(), (to ? *to : Scene::Root()).TransformPoint({1, 1, 2})), 1e-5f);
        EXPECT_EQ(child.Position() == before, !moves);
        object.Destroy();
    }
}

TEST(OrderedMap, ReplacingAValueKeepsItsPlace) {
    OrderedMap<int, char> map;
    for (const int key : {3, 1, 2}) map[key] = 'a';
    map[3] = 'b';
    map.Remove(1);
    // A key that was removed and comes back goes to the end, while 3 kept its place when its value
    // was replaced.
    map[1] = 'c';
    std::string walked;
    for (const auto& [key, value] : map) walked += fmt::format("{}{}", key, value);
    EXPECT_EQ(walked, "3b2a1c");
}

}  // namespace
}  // namespace hamletry
