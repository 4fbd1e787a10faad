/*
 * Builds the settings dialog in two columns and gives its sliders and switches to a SettingsMenu,
 * which sits on a separate holder object together with the logic of the language list. The limits
 * and starting values of the controls are set here. The switch for puffs of dust is the exception:
 * it reads and stores its preference itself and is unknown to the SettingsMenu. The caller gets
 * the menu back and connects the back button.
 */
#include "content/interface/settings_panel.h"

#include "content/interface/dialogs.h"
#include "engine/scene/scene.h"
#include "interface/settings/language_select_button.h"
#include "state/prefs_manager.h"
#include "state/settings.h"
#include "world/input/device_manager.h"

namespace hamletry {
namespace {

using namespace Ui;

constexpr float SectionWidth = 530, SectionGap = 32;

Object& Column(Object& parent) {
    // Beside each other on a wide screen, and one below the other on a tall one.
    return Group(parent, "Column", {.size = {SectionWidth, Fit}, .flow = Flow::Column, .gap = 2});
}

void Heading(Object& column, Text text) {
    Words(column, std::move(text), Theme::ButtonSize, Theme::Accent,
          {.size = {Fill, 54}, .anchoredPosition = {RowIndent, 0}})
        .alignment = 0;
}

// Runs for each language that the list makes an entry for. The label is empty here and is handed
// to the LanguageSelectButton, which knows the language.
void BuildLanguageEntry(Object& entry) {
    entry.Add<UIRect>(UIBox{.size = {Fill, 54}, .padding = {8, 0}});
    auto& button = entry.Add<Button>();
    DressAsButton(button);
    auto& language = entry.Add<LanguageSelectButton>();
    language.languageNameText = Words(entry, "", Theme::BodySize);
    MakeChoice(button);
    // Only a press is the player's choice: the list also selects the current language when it is built or shown, and
    // that must not keep the desktop's language for good.
    button.OnClickEvent.Connect(language, &LanguageSelectButton::OnSelected);
}

// Only the heading and the row of buttons go into the column. The selector and the menu stay on
// the holder, so they remain active while the dialog is hidden.
void AddLanguages(Object& column, Object& holder) {
    Heading(column, Tr("Language"));
    auto& selector = holder.Add<UIButtonSelector>();
    // The selector has no entries before the menu has made them from the template.
    selector.initOnStart = false;
    auto& languages = holder.Add<LanguageSelectorMenu>();
    languages.languageSelectButtonTemplate = Template("Language", BuildLanguageEntry);
    languages.uiButtonSelector = selector;
    languages.languageButtonsParent = Group(column, "Languages", {.size = {Fill, 70}, .flow = Flow::Row, .gap = 8});
}

// The numbers are the lowest, the highest and the starting value, so music begins at half volume
// and effects at 0.8.
void AddSound(Object& column, SettingsMenu& menu) {
    Heading(column, Tr("Sound"));
    menu.musicVolume_Slider = Range(column, Tr("Music"), 0, 1, 0.5f);
    menu.soundVolume_Slider = Range(column, Tr("Effects"), 0, 1, 0.8f);
}

void AddPuffSwitch(Object& column) {
    constexpr const char* Key = "ParticleEffects";
    // The stored choice has to be applied first, because the switch below takes its starting
    // position from Settings. Despite its name, the function is given the wanted value and does
    // not flip the present one.
    Settings::ToggleParticleEffects(PrefsManager::GetBool(Key));
    Toggle& toggle = Switch(column, Tr("Puffs of dust"), Settings::EnableParticleEffects);
    // Changes the running game and the stored preference together; without the second call, the
    // choice would be lost at the next start. Key is constexpr, so the lambda can use it without
    // capturing it.
    toggle.OnValueChangedEvent.Connect(toggle, [](bool isOn) {
        Settings::ToggleParticleEffects(isOn);
        PrefsManager::SetBool(Key, isOn);
    });
}

void AddPicture(Object& column, SettingsMenu& menu) {
    Heading(column, Tr("Picture"));
    menu.shadow_Toggle = Switch(column, Tr("Shadows"), true);
    menu.reflection_Toggle = Switch(column, Tr("Reflections"), true);
    menu.depthTexture_Toggle = Switch(column, Tr("Shores and creases"), true);
    menu.postProcessing_Toggle = Switch(column, Tr("Smoothing and glow"), true);
    AddPuffSwitch(column);
    menu.renderScale_Slider = Range(column, Tr("Resolution"), 0.5f, 1.5f, 1);
    menu.lodDistance_Slider = Range(column, Tr("Detail distance"), 0.25f, 1.75f, 1);
}

void AddControls(Object& column, SettingsMenu& menu) {
    Heading(column, Tr("Controls"));
    menu.leftJoystickSensitivity_Slider = Range(column, Tr("Panning speed"), 0.5f, 3, 1);
    menu.rightJoystickSensitivity_Slider = Range(column, Tr("Turning speed"), 0.5f, 3, 1);
    menu.cursorSensitivity_Slider = Range(column, Tr("Cursor speed"), 0.5f, 3, 1);
    menu.invertCameraX_Toggle = Switch(column, Tr("Invert left and right"), false);
    menu.invertCameraY_Toggle = Switch(column, Tr("Invert up and down"), false);
    menu.speedPaintBar_Toggle = Switch(column, Tr("Show the painting bar"), true);
    // Fingers do not paint.
    Scene::Root().GetInChildren<DeviceManager>()->objectsToDisableInMobile.emplace_back(
        menu.speedPaintBar_Toggle->Owner().Parent());
}

}  // namespace

SettingsMenu& AddSettingsPanel(Object& parent) {
    Object& holder = Object::Create("Settings menu");
    auto& menu = holder.Add<SettingsMenu>();
    // 2 * 530 + 32 + 72 = 1164: room for two columns and the gap between them, with 72 left for
    // the edges. A wider section or gap widens the dialog by itself.
    Object& dialog = Dialog(parent, Tr("Settings"), 2 * SectionWidth + SectionGap + 72);
    Object& list = ScrollingList(dialog, Flow::Wrap, SectionGap);
    Object& left = Column(list);
    AddLanguages(left, holder);
    AddPicture(left, menu);
    Object& right = Column(list);
    AddSound(right, menu);
    AddControls(right, menu);
    // Nothing is connected to the button here, because where it leads depends on the scene that
    // has the panel.
    menu.backButton = BackButton(dialog);
    menu.settingMenuObj = dialog;
    dialog.SetActive(false);
    return menu;
}

}  // namespace hamletry
