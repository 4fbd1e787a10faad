#include "content/interface/game_interface.h"

#include "content/interface/dialogs.h"
#include "content/interface/heads_up_display.h"
#include "content/interface/interface_core.h"
#include "content/interface/pause_panel.h"
#include "interface/settings/game_manager.h"
#include "persistence/loading_screen.h"
#include "persistence/save_load_system.h"

namespace hamletry {
namespace {

using namespace Ui;

void AddDamagedTownNotice(Object& display) {
    Object& canvas = AddCanvas("Damaged town", Theme::NoticeLayer, &display);
    Object& dialog = Dialog(Group(canvas, "Place", {.anchor = Anchor::Top, .padding = {0, 94}}),
                            Tr("This town cannot be opened"), 900);
    Label& words = Paragraph(dialog, {}, Theme::BodySize, Theme::FadedInk);
    Button& close = TextButton(dialog, Tr("Start a new town"), Icon::None, Emphasis::Primary);
    RectOf(close).maxSize.x = 420;
    close.shortcuts = {"Cancel", "Menu"};
    OnClick(close, [&canvas] {
        PlayClickSound();
        canvas.SetActive(false);
    });
    canvas.SetActive(false);
    SaveLoadSystem::OnLoadRefused_Event.Connect(canvas, [&canvas, &words](const std::string& name) {
        words.text = Tr("The file of \"{}\" is damaged. It has been left exactly as it was.", name);
        canvas.SetActive(true);
    });
}

}  // namespace

void AddGameInterface() {
    AddInterfaceCore();
    const LoadingPanel loading = AddLoadingPanel();
    auto& loadingScreen = Object::Create("Loading").Add<LoadingScreen>();
    loadingScreen.loadingScreenObj = loading.screen;
    loadingScreen.loadingBarFillImage = loading.bar;
    Object& display = AddHeadsUpDisplay(loading);
    AddPauseMenu(display, loading);
    AddDamagedTownNotice(display);
}

}  // namespace hamletry
