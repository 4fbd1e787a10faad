/*
 * Looks for words in the visible labels of the arranged canvases, and imitates closing and
 * restarting the program within one process by closing the scene, saving the preferences and
 * reading them back.
 */
#include "support/menu_test.h"

#include "engine/files/preferences.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace hamletry {

bool MenuTest::Shows(std::string_view words) {
    return std::ranges::any_of(Canvas::ArrangeAll(), [words](const Layout::Element& element) {
        const auto* label = dynamic_cast<const Label*>(element.graphic);
        return label && element.opacity > 0 && label->text.Resolve().find(words) != std::string::npos;
    });
}

void MenuTest::Close() {
    Scene::Close();
    Preferences::Save();
    Preferences::Reload();
}

void MenuTest::Restart() {
    Close();
    // The language is chosen before the menu scene is played.
    Localization::Select(0);
    Play("menu");
}

}  // namespace hamletry
