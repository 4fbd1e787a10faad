#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/process.h"
#include "engine/files/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "player/player.h"

namespace hamletry {
namespace {

using namespace std::chrono_literals;

/// Patient enough for a software renderer on a busy machine.
bool Eventually(const std::function<bool()>& condition) {
    for (const auto until = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < until;) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

/// Where the main menu puts a button.
Int2 MenuButton(std::string_view name) {
    Player player;
    Scene::Load(0);
    player.Wait(2);
    return Ref<Object>(Scene::Root().Find(name))->Get<UIRect>()->ScreenRect().Center();
}

class RealProgram : public testing::Test {
protected:
    /// A screen as large as the game's first window.
    void StartDisplay(const std::string& options = "") {
        server.emplace(fmt::format("Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset -fbdir '{0}' {1} 3>'{0}/number'",
                                   folder.path.string(), options));
        ASSERT_TRUE(Eventually([this] { return Read("number").ends_with('\n'); }));
        display = fmt::format("DISPLAY=:{}", std::stoi(Read("number")));
    }
    Process StartGame(const std::string& environment = "") const {
        return Process(fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR {0} {1} "
            "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null XDG_DATA_HOME='{2}' '{3}/hamletry' 2>'{2}/errors'",
            display, environment, folder.path.string(), Files::ShippedFolder().string()));
    }
    void Click(Int2 point, int button = 1) const {
        const auto command =
            fmt::format("env {} xdotool mousemove {} {} click {}", display, point.x, 719 - point.y, button);
        ASSERT_EQ(Process(command).Wait(), 0);
    }

    /// The mean colour of a small patch of the screen.
    Vec3 ColorAt(Int2 point) const {
        const std::string dump = Read("Xvfb_screen0");
        const auto* end = reinterpret_cast<const unsigned char*>(dump.data() + dump.size());
        Vec3 sum(0);
        for (int y = point.y - 4; y < point.y + 4; ++y) {
            for (int x = point.x - 4; x < point.x + 4; ++x) {
                const unsigned char* pixel = end - 4 * (1280 * (y + 1) - x);
                sum += Vec3(pixel[2], pixel[1], pixel[0]);
            }
        }
        return sum / 64.f;
    }
    bool ShowsWater(Int2 point) const {
        const Vec3 color = ColorAt(point);
        return color.b > color.r + 20;
    }

    std::string Read(const char* name) const { return Files::Read(folder.path / name).value_or(""); }

    TemporaryFolder folder;
    std::optional<Process> server;
    std::string display;
};

TEST_F(RealProgram, ClicksStartATownBuildAQuayAndRemoveIt) {
    const Int2 newGame = MenuButton("New town"), quay{640, 468};
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = StartGame();
    ASSERT_TRUE(Eventually([&] { return ColorAt(newGame) != Vec3(0); })) << Read("errors");
    Click(newGame);
    const auto isEmptyTank = [&] {
        return std::ranges::all_of(std::array{-120, -60, 0, 60, 120},
                                   [&](int dx) { return ShowsWater(quay + Int2(dx, 0)); });
    };
    ASSERT_TRUE(Eventually(isEmptyTank));
    Click({640, 443});
    ASSERT_TRUE(Eventually([&] { return !ShowsWater(quay); }));
    Click(quay, 3);
    ASSERT_TRUE(Eventually(isEmptyTank));
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(Read("errors"), "") << "having no sound card is nothing to speak of";
    EXPECT_THAT(Read("hamletry/preferences"), testing::HasSubstr("FirstRun"));
}

TEST_F(RealProgram, WithoutADisplayItSaysSoInOneLine) {
    EXPECT_EQ(StartGame().Wait(), 1);
    EXPECT_THAT(Read("errors"), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

TEST_F(RealProgram, RemovesTheDraftOfASaveThatWasKilledAsItStarts) {
    const std::filesystem::path data = folder.path / "hamletry";
    std::filesystem::create_directory(data);
    const std::string killed = ".draft-2147483646", running = fmt::format(".draft-{}", getpid());
    for (const std::string& draft : {killed, running}) ASSERT_FALSE(Files::Write(data / draft, "half a town"));
    EXPECT_EQ(StartGame().Wait(), 1) << "even without a display";
    EXPECT_FALSE(std::filesystem::exists(data / killed));
    EXPECT_TRUE(std::filesystem::exists(data / running));
}

TEST_F(RealProgram, WithoutOpenGLItSaysSoInOneLine) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    for (const char* lack : {"__EGL_VENDOR_LIBRARY_FILENAMES=none", "LIBGL_DRIVERS_PATH=none"}) {
        EXPECT_EQ(StartGame(lack).Wait(), 1) << lack;
        EXPECT_THAT(Read("errors"), testing::MatchesRegex("[^\n]*OpenGL[^\n]*\n")) << lack;
    }
}

}  // namespace
}  // namespace hamletry
