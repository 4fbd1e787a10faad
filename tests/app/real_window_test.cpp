/*
 * Runs the real program as a separate process on a virtual screen and judges it from outside, by
 * screen colours, exit status, error stream and files. Positions of menu buttons come from a
 * second copy of the game inside the test process. Since the program runs on its own time, checks
 * of the screen are repeated until they hold or time runs out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/virtual_display.h"
#include "engine/files/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "player/player.h"

namespace hamletry {
namespace {

bool Eventually(const std::function<bool()>& condition) { return VirtualDisplay::Eventually(condition); }

/// Where the main menu puts a button.
Int2 MenuButton(std::string_view name) {
    // The layout is computed in this process, so the result fits only if both copies use the same
    // screen size.
    Player player;
    Scene::Load(0);
    player.Wait(2);
    return Ref<Object>(Scene::Root().Find(name))->Get<UIRect>()->ScreenRect().Center();
}

class RealProgram : public testing::Test {
protected:
    // A failed assertion in a helper leaves only the helper, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartDisplay(const std::string& options = "") { ASSERT_TRUE(screen.Start(options)); }
    Process StartGame(const std::string& environment = "") const { return screen.StartGame(environment); }
    void Click(Int2 point, int button = 1) const { ASSERT_TRUE(screen.Click(point, button)); }
    Vec3 ColorAt(Int2 point) const { return screen.ColorAt(point); }
    bool ShowsWater(Int2 point) const {
        const Vec3 color = ColorAt(point);
        // Channels run from 0 to 255; a blue lead of more than 20 over red counts as water.
        return color.b > color.r + 20;
    }
    std::string Read(const char* name) const { return screen.Read(name); }

    // Outlives the processes that a test holds as local variables, so a game ends before its
    // screen does.
    VirtualDisplay screen;
};

TEST_F(RealProgram, ClicksStartATownBuildAQuayAndRemoveIt) {
    const Int2 newGame = MenuButton("New town"), quay{640, 468};
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = StartGame();
    // The screen is black until the menu is drawn; clicking earlier would reach nothing.
    ASSERT_TRUE(Eventually([&] { return ColorAt(newGame) != Vec3(0); })) << Read("errors");
    Click(newGame);
    const auto isEmptyTank = [&] {
        // Five points from x = 520 to 760 must all show water, so a single blue spot in the menu
        // does not pass for the town.
        return std::ranges::all_of(std::array{-120, -60, 0, 60, 120},
                                   [&](int dx) { return ShowsWater(quay + Int2(dx, 0)); });
    };
    ASSERT_TRUE(Eventually(isEmptyTank));
    Click({640, 443});
    ASSERT_TRUE(Eventually([&] { return !ShowsWater(quay); }));
    Click(quay, 3);
    ASSERT_TRUE(Eventually(isEmptyTank));
    // Stop sends SIGTERM and waits, so a status of 0 shows an orderly exit, and the files read
    // next are complete.
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(Read("errors"), "") << "having no sound card is nothing to speak of";
    EXPECT_THAT(Read("hamletry/preferences"), testing::HasSubstr("FirstRun"));
}

TEST_F(RealProgram, WithoutADisplayItSaysSoInOneLine) {
    // No display was started, and the game's environment has the variables that would name one
    // removed.
    EXPECT_EQ(StartGame().Wait(), 1);
    EXPECT_THAT(Read("errors"), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

TEST_F(RealProgram, RemovesTheDraftOfASaveThatWasKilledAsItStarts) {
    const std::filesystem::path data = screen.DataFolder();
    std::filesystem::create_directory(data);
    // A draft that nobody has written for a while is left over; a fresh one may still be being written.
    const std::string killed = ".draft-2147483646", fresh = ".draft-2147483646-0123456789abcdef";
    for (const std::string& draft : {killed, fresh}) ASSERT_FALSE(Files::Write(data / draft, "half a town"));
    const auto aMinuteAgo = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(61);
    // Only this draft is aged, to 61 seconds; the other keeps the time at which it was just
    // written.
    std::filesystem::last_write_time(data / killed, aMinuteAgo);
    // The game fails for lack of a display, so the cleaning must happen before it tries to open a
    // window.
    EXPECT_EQ(StartGame().Wait(), 1) << "even without a display";
    EXPECT_FALSE(std::filesystem::exists(data / killed));
    EXPECT_TRUE(std::filesystem::exists(data / fresh));
}

TEST_F(RealProgram, WithoutOpenGLItSaysSoInOneLine) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    // Each setting hides the graphics drivers in a different place while the display itself works.
    // The error file is rewritten at each start, so each round reads its own message.
    for (const char* lack : {"__EGL_VENDOR_LIBRARY_FILENAMES=none", "LIBGL_DRIVERS_PATH=none"}) {
        EXPECT_EQ(StartGame(lack).Wait(), 1) << lack;
        EXPECT_THAT(Read("errors"), testing::MatchesRegex("[^\n]*OpenGL[^\n]*\n")) << lack;
    }
}

}  // namespace
}  // namespace hamletry
