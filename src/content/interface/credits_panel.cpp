/*
 * Fills a canvas with the settings panel and a credits dialog, whose scrolling list holds the
 * cards. CreditsMenu gets the table of names and roles, the card template and the list as their
 * parent, while the back button leads to the main menu scene.
 */
#include "content/interface/credits_panel.h"

#include "content/interface/dialogs.h"
#include "content/interface/settings_panel.h"
#include "interface/menus/credits_menu.h"
#include "interface/settings/game_manager.h"

namespace hamletry {
namespace {

using namespace Ui;

CreditsSO Credits() {
    // Names of libraries and fonts stay as they are; the first name and all the roles are
    // translated.
    return {{{Tr("The Hamletry developers"), Tr("Game, models, music and words")},
             {"SDL", Tr("Window and input")},
             {"OpenGL ES, libepoxy", Tr("Drawing")},
             {"OpenAL Soft", Tr("Sound")},
             {"Bullet", Tr("Collisions")},
             {"Recast", Tr("Navigation")},
             {"GLM", Tr("Mathematics")},
             {"SDL_ttf, FreeType", Tr("Lettering")},
             {"Boost, gettext", Tr("Languages and containers")},
             {"JSON for Modern C++", Tr("Saved towns")},
             {"fmt, stb, Assimp", Tr("Text, images and export")},
             {"GoogleTest", Tr("Testing")},
             {"Comfortaa", Tr("Typeface")},
             {"Material Icons", Tr("Icons")}}};
}

void BuildCard(Object& object) {
    // Two cards, a gap of 10 and the list's side padding of 6 take 902, so a wrapping list needs
    // that width to set them in pairs.
    object.Add<UIRect>(UIBox{.size = {440, 76}, .flow = Flow::Column, .padding = {16, 0}});
    ShowFeedbackOn(object.Add<Selectable>(), Paint(object, Theme::Sand.WithAlpha(0.55f), Theme::ButtonRadius));
    auto& card = object.Add<CreditsCard>();
    // Both texts start empty, since one template serves every entry.
    card.nameText = Words(object, "", Theme::BodySize);
    card.roleText = Words(object, "", Theme::NoteSize, Theme::FadedInk);
}

}  // namespace

void AddCredits() {
    Object& canvas = AddCanvas("Credits canvas", Theme::MenuLayer);
    AddSettingsPanel(canvas);
    Object& dialog = Dialog(canvas, Tr("Credits"), 964);
    auto& menu = canvas.Add<CreditsMenu>();
    menu.creditsAsset = Credits();
    menu.creditsCardTemplate = Template("Credits card", BuildCard);
    menu.cardsParentTransform = ScrollingList(dialog, Flow::Wrap, 10);
    menu.creditsMenuObj = dialog;
    // Must be set before the next line, which dereferences it.
    menu.backButton = BackButton(dialog);
    OnClick(*menu.backButton, [] { GameManager::LoadScene(GameManager::MainMenuScene); });
}

}  // namespace hamletry
