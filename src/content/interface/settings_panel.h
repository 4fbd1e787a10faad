#pragma once

#include "interface/settings/settings_menu.h"

namespace hamletry {

/// The settings and the languages, hidden at first. Every scene has the panel, since creating it fills the settings.
SettingsMenu& AddSettingsPanel(Object& parent);

}  // namespace hamletry
