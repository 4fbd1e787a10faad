#include "content/interface/game_interface.h"

#include "content/interface/dialogs.h"
#include "content/interface/heads_up_display.h"
#include "content/interface/interface_core.h"
#include "content/interface/pause_panel.h"
#include "engine/engine.h"
#include "interface/menus/main_menu_ui.h"
#include "interface/settings/game_manager.h"
#include "persistence/loading_screen.h"
#include "persistence/save_load_system.h"
#include "state/prefs_manager.h"

namespace hamletry {
namespace {

using namespace Ui;

/// A message over the town, in one paragraph or more, which its one button closes.
struct Notice {
    Object& canvas;
    std::vector<Ref<Label>> paragraphs;
    Button& close;
};

Notice AddNotice(Object& display, const char* name, Text title, Text closing, int paragraphs = 1) {
    Object& canvas = AddCanvas(name, Theme::NoticeLayer, &display);
    Object& dialog = Dialog(Group(canvas, "Place", {.anchor = Anchor::Top, .padding = {0, 94}}), std::move(title), 900);
    std::vector<Ref<Label>> lines;
    for (int i = 0; i < paragraphs; ++i) lines.emplace_back(Paragraph(dialog, {}, Theme::BodySize, Theme::FadedInk));
    Button& close = TextButton(dialog, std::move(closing), Icon::None, Emphasis::Primary);
    RectOf(close).maxSize.x = 420;
    close.shortcuts = {"Cancel", "Menu"};
    OnClick(close, [&canvas] {
        PlayClickSound();
        canvas.SetActive(false);
    });
    canvas.SetActive(false);
    return {canvas, std::move(lines), close};
}

Text WhyNotOpened(const std::string& name, SaveFiles::Refusal refusal) {
    switch (refusal) {
        case SaveFiles::Refusal::Missing: return Tr("The file of \"{}\" is missing.", name);
        case SaveFiles::Refusal::Unreadable:
            return Tr("The file of \"{}\" cannot be read. It has been left exactly as it was.", name);
        case SaveFiles::Refusal::OutOfMemory:
            return Tr("There is not enough memory to open \"{}\". Its file has been left exactly as it was.", name);
        case SaveFiles::Refusal::Damaged: break;
    }
    return Tr("The file of \"{}\" is damaged. It has been left exactly as it was.", name);
}

/// A town that was given up for want of memory, which the main menu has yet to tell of.
std::optional<std::string> refusedForMemory;

// Only closing the scene frees what was built of the town, and the menu is what needs the least memory.
void GiveUpForMemory(const std::string& name) {
    refusedForMemory = name;
    GameManager::LoadScene(GameManager::MainMenuScene);
}

void TellWhyNotOpened(const Notice& notice, const std::string& name, SaveFiles::Refusal refusal) {
    if (refusal == SaveFiles::Refusal::OutOfMemory) return GiveUpForMemory(name);
    notice.paragraphs[0]->text = WhyNotOpened(name, refusal);
    notice.canvas.SetActive(true);
}

void AddDamagedTownNotice(Object& display) {
    const Notice notice = AddNotice(display, "Damaged town", Tr("This town cannot be opened"), Tr("Start a new town"));
    SaveLoadSystem::OnLoadRefused_Event.Connect(
        notice.canvas, [notice](const std::string& name, auto refusal) { TellWhyNotOpened(notice, name, refusal); });
}

void AddTownInPartNotice(Object& display) {
    const Notice notice = AddNotice(display, "Town in part", Tr("Some pieces were left out"), Tr("Keep building"), 2);
    SaveLoadSystem::OnLoadedInPart_Event.Connect(notice.canvas, [notice](const std::string& name, std::size_t count) {
        notice.paragraphs[0]->text = Tr(
            "Some pieces of \"{}\" could not be read or placed, and the town has opened without them. Its file stays "
            "as it was until you save the town.",
            name);
        notice.paragraphs[1]->text = Tr("Pieces left out: {}", std::to_string(count));
        notice.canvas.SetActive(true);
    });
}

}  // namespace

void AddRefusedTownNotice(Object& display, MainMenuUI& menu) {
    const Notice notice = AddNotice(display, "Damaged town", Tr("This town cannot be opened"), Tr("Back"));
    OnClick(notice.close, [&menu] { menu.EnableMainMenu(); });
    const auto tell = [notice](const std::string& name) {
        notice.paragraphs[0]->text = WhyNotOpened(name, SaveFiles::Refusal::OutOfMemory);
        notice.canvas.SetActive(true);
    };
    // In the place of the buttons and of the list of towns until it is read, rather than over them.
    const auto hideMenu = [&menu] {
        menu.mainMenuObj->SetActive(false);
        menu.loadGameMenuObj->SetActive(false);
    };
    // A town whose reserve of memory could not even be taken is refused before the menu has gone.
    SaveLoadSystem::OnLoadRefused_Event.Connect(notice.canvas, [tell, hideMenu](const std::string& name, auto refusal) {
        if (refusal != SaveFiles::Refusal::OutOfMemory) return;
        tell(name);
        hideMenu();
    });
    if (!refusedForMemory) return;
    tell(*std::exchange(refusedForMemory, std::nullopt));
    // Once the buttons have been shown as the menu starts.
    menu.Invoke(0, hideMenu);
}

void GiveUpOpeningTownsForMemory() {
    Engine::OnShortage = [] { GiveUpForMemory(PrefsManager::GetString(PrefsManager::LoadFile_PrefName)); };
}

void AddGameInterface() {
    AddInterfaceCore();
    const LoadingPanel loading = AddLoadingPanel();
    auto& loadingScreen = Object::Create("Loading").Add<LoadingScreen>();
    loadingScreen.loadingScreenObj = loading.screen;
    loadingScreen.loadingBarFillImage = loading.bar;
    Object& display = AddHeadsUpDisplay(loading);
    AddPauseMenu(display, loading);
    AddDamagedTownNotice(display);
    AddTownInPartNotice(display);
}

}  // namespace hamletry
