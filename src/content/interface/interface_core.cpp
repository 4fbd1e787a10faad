/*
 * Creates two root objects that the panels of a scene lean on. One carries the event and focus
 * systems, the other the GameManager with its music, its click sound and the objects of two
 * quality effects.
 */
#include "content/interface/interface_core.h"

#include "content/sound/sounds.h"
#include "engine/render/quality_settings.h"
#include "interface/settings/game_manager.h"
#include "interface/settings/quality_switch.h"
#include "interface/widgets/ui_focus_system.h"

namespace hamletry {

void AddInterfaceCore() {
    Object& events = Object::Create("Event system");
    events.Add<EventSystem>();
    events.Add<UIFocusSystem>();

    Object& object = Object::Create("Game manager");
    object.Add<AudioSource>();
    auto& manager = object.Add<GameManager>();
    manager.backgroundMusicArray = Sounds::Music();
    manager.buttonClickSound = Sounds::ButtonClick();
    // Interface sounds get a source of their own on a child, apart from the one beside the
    // manager.
    manager.uiSoundAudioSource = object.AddChild("Interface sounds").Add<AudioSource>();
    manager.postProcessObj =
        object.AddChild("Post-processing").Add<QualitySwitch>(QualitySettings::postProcessing).Owner();
    manager.reflectionProbeObj =
        object.AddChild("Reflections").Add<QualitySwitch>(QualitySettings::reflections).Owner();
}

}  // namespace hamletry
