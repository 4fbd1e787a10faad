/*
 * Prepares input, randomness, files and scenes, then hands over to the window loop, whose result
 * becomes the exit code.
 */
#include <random>

#include "content/kit/brushwork.h"
#include "content/scenes/scenes.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/platform/main_loop.h"
#include "world/input/device_manager.h"

int main() {
    using namespace hamletry;
    DeviceManager::BuildDevice = DeviceManager::Device::HAMLETRY_DEVICE;
    // Seeded anew so that each run draws differently.
    Random = RandomStream(std::random_device()());
    PaintBrushworkAhead();
    Files::RemoveDrafts(Files::DataFolder());
    RegisterScenes();
    return RunInWindow("Hamletry", 0);
}
