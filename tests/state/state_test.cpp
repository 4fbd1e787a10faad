/*
 * Tests the game's small pieces of shared state: on and off states that announce their changes,
 * stored switches, and the guard that marks the pointer as busy with the interface. The last two
 * work on static state, so the tests set up a fresh data folder or a scene of their own.
 */
#include "engine/files/files.h"
#include "engine/input/input_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/temporary_folder.h"
#include "state/global_state.h"
#include "state/interactable_ui.h"
#include "state/prefs_manager.h"
#include "support/scene_test.h"

namespace hamletry {
namespace {

TEST(GlobalState, AnnouncesOnlyRealChangesAndAfterMakingThem) {
    struct Case {
        const char* what;
        bool dayAtFirst;
        void (*act)(GlobalState& day, GlobalState& night);
        const char* heard;
    };
    // Each row gives the exact announcements in order, so one too many fails as surely as one
    // missing. In "starting afresh", Initialize makes the day active again without a "+day", which
    // is why it can be left twice.
    const Case cases[] = {
        {"entering twice", false, [](auto& day, auto&) { day.EnterState(), day.EnterState(); }, "+day"},
        {"leaving twice", true, [](auto& day, auto&) { day.ExitState(), day.ExitState(); }, "-day"},
        {"flipping twice", true, [](auto& day, auto&) { day.FlipState(), day.FlipState(); }, "-day+day"},
        {"moving on", true, GlobalState::MoveFromStateToState, "-day+night"},
        {"moving on from nothing", false, GlobalState::MoveFromStateToState, "+night"},
        {"starting afresh", true, [](auto& day, auto&) { day.ExitState(), day.Initialize(), day.ExitState(); },
         "-day-day"},
    };
    for (const auto& [what, dayAtFirst, act, expected] : cases) {
        GlobalState day(dayAtFirst), night;
        std::string heard;
        // The day's listeners also look at the state while they are called. An announcement made
        // before the change puts "too early" into the text and fails the comparison.
        const Subscription listening[] = {
            day.OnEnterState.Subscribe([&] { heard += day.IsActiveState() ? "+day" : "too early"; }),
            day.OnExitState.Subscribe([&] { heard += day.IsActiveState() ? "too early" : "-day"; }),
            night.OnEnterState.Subscribe([&] { heard += "+night"; })};
        act(day, night);
        EXPECT_EQ(heard, expected) << what;
    }
}

TEST(PrefsManager, ASwitchIsOnWhenAbsentOrPositive) {
    // The folder is new, so the first read finds no stored value and must give true.
    const TemporaryFolder folder;
    Files::SetDataFolder(folder.path);
    EXPECT_TRUE(PrefsManager::GetBool("switch"));
    for (const int stored : {-1, 0, 1, 2}) {
        PrefsManager::SetInt("switch", stored);
        EXPECT_EQ(PrefsManager::GetBool("switch"), stored > 0) << stored;
    }
}

using PointerGuard = SceneTest;

TEST_F(PointerGuard, HoldsThePointerUntilAButtonIsReleasedOrItsSceneEnds) {
    auto& guard = Object::Create("widget").Add<InteractableUI>();
    // The parameter is auto because mouse and pad buttons are different types. The guard must hold
    // through three frames with the button down and let go one frame after its release.
    const auto pressAndRelease = [&](auto button) {
        InputFeed::Press(button);
        guard.OnPointerDown({});
        Step(3);
        EXPECT_TRUE(InteractableUI::IsInteractingWithUI);
        InputFeed::Release(button);
        Step();
        EXPECT_FALSE(InteractableUI::IsInteractingWithUI);
    };
    for (const auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) pressAndRelease(button);
    for (const auto button : {PadButton::South, PadButton::RightShoulder}) pressAndRelease(button);

    // No button is pressed or released here, so closing the scene is what must clear the flag. It
    // is static and would otherwise stay set after the widget is gone.
    guard.OnPointerDown({});
    Scene::Close();
    EXPECT_FALSE(InteractableUI::IsInteractingWithUI);
}

}  // namespace
}  // namespace hamletry
