#include "engine/platform/main_loop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/speakers.h"
#include "engine/engine.h"
#include "engine/files/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace hamletry {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Int2 FirstSize{1280, 720};
/// A slow picture is made up for in several steps, but a stall is not: it would turn a click into a long press.
constexpr float LongestStep = 1.f / 45, LongestPicture = 0.15f;
/// The scene steps once before its first picture.
constexpr std::chrono::milliseconds FirstStep = 4ms, HiddenPause = 50ms, HurryPerPicture = 80ms, SavePeriod = 2s;

void Loop(Window& window) {
    Renderer renderer;
    // The scene's first picture takes as long as all that came before it, so the menu does not wait for it.
    auto subject = Renderer::Subject::Interface;
    auto lastPicture = Clock::now() - FirstStep, lastSave = lastPicture;
    PicturePace pace;
    while (!Engine::quitRequested) {
        const auto now = Clock::now();
        window.PumpEvents();
        Screen::size = window.PixelSize();
        CatchUp(std::chrono::duration<float>(now - std::exchange(lastPicture, now)).count());
        const bool shown = window.IsShown();
        if (shown) {
            Engine::RunSheltered([&] { renderer.Draw(std::exchange(subject, Renderer::Subject::Everything)); });
            window.Present();
        }
        if (now - lastSave > SavePeriod) {
            Preferences::Save();
            lastSave = now;
        }
        // Hidden, the town goes on living, a few steps at a time.
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(window.RefreshPeriod()));
        std::this_thread::sleep_until(shown ? pace.Next(Clock::now(), period) : now + HiddenPause);
    }
}

}  // namespace

void CatchUp(float elapsedSeconds) {
    const float seconds = std::min(elapsedSeconds, LongestPicture);
    const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
    for (int step = 0; step < steps; ++step) Engine::Step(seconds / steps);
    for (const auto until = Clock::now() + HurryPerPicture; Engine::hurry && Clock::now() < until;)
        Engine::Step(1.f / 60);
}

int RunInWindow(const std::string& title, int firstScene) {
    int status = EXIT_SUCCESS;
    try {
        Window window(Window::Kind::Visible, FirstSize, title);
        const auto speakers = Speakers::Open();
        Screen::size = window.PixelSize();
        Scene::Load(firstScene);
        Scene::ChangeIfAsked();
        Loop(window);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s cannot run: there is not enough memory.\n", title.c_str());
        status = EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot run: {}\n", title, error.what());
        status = EXIT_FAILURE;
    }
    try {
        Scene::Close();
        Preferences::Save();
    } catch (const std::bad_alloc&) {
        // The scene could not be taken down whole, and would fail again as the program ends.
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return status;
}

}  // namespace hamletry
