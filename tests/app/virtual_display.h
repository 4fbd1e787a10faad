#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/process.h"
#include "engine/core/math.h"
#include "engine/files/files.h"
#include "player/temporary_folder.h"

namespace hamletry {

/// A virtual screen as large as the game's first window, on which the real program runs with a data folder of its
/// own. It draws with the software renderer and does not wait for the screen at each picture.
class VirtualDisplay {
public:
    static constexpr Int2 Size{1280, 720};

    /// Patient enough for a software renderer on a busy machine.
    static bool Eventually(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        for (const auto until = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < until;) {
            if (condition()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Whether the screen came up.
    bool Start(const std::string& options = "") {
        server.emplace(
            fmt::format("Xvfb -displayfd 3 -screen 0 {2}x{3}x24 -noreset -fbdir '{0}' {1} 3>'{0}/number' 2>/dev/null",
                        folder.path.string(), options, Size.x, Size.y));
        if (!Eventually([this] { return Read("number").ends_with('\n'); })) return false;
        display = fmt::format("DISPLAY=:{}", std::stoi(Read("number")));
        return true;
    }

    /// What the game writes on its error stream goes to `errors`, and its own files below `hamletry`.
    Process StartGame(const std::string& environment = "") const {
        return Process(fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR {0} {1} "
            "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null XDG_DATA_HOME='{2}' '{3}/hamletry' 2>'{2}/errors'",
            display, environment, folder.path.string(), Files::ShippedFolder().string()));
    }
    std::filesystem::path DataFolder() const { return folder.path / "hamletry"; }

    /// At a point of the interface, counted from the bottom left.
    bool Click(Int2 point, int button = 1) const {
        return Process(fmt::format("env {} xdotool mousemove {} {} click {}", display, point.x, Size.y - 1 - point.y,
                                   button))
                   .Wait() == 0;
    }
    /// Runs an xdotool command on the game's window, such as `windowunmap` or `windowmap`.
    bool OnGameWindow(const std::string& command) const {
        return Process(fmt::format("env {} xdotool search --name Hamletry {}", display, command)).Wait() == 0;
    }

    /// The mean colour of a small patch of the screen, counted from the bottom left.
    Vec3 ColorAt(Int2 point) const {
        const std::string dump = Read("Xvfb_screen0");
        const auto* end = reinterpret_cast<const unsigned char*>(dump.data() + dump.size());
        Vec3 sum(0);
        for (int y = point.y - 4; y < point.y + 4; ++y) {
            for (int x = point.x - 4; x < point.x + 4; ++x) {
                const unsigned char* pixel = end - 4 * (Size.x * (y + 1) - x);
                sum += Vec3(pixel[2], pixel[1], pixel[0]);
            }
        }
        return sum / 64.f;
    }

    std::string Read(const char* name) const { return Files::Read(folder.path / name).value_or(""); }

private:
    TemporaryFolder folder;
    std::optional<Process> server;
    std::string display;
};

}  // namespace hamletry
