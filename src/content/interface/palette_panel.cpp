/*
 * Builds the bars of tools and wires them to the TileSelectUI and the GameplayUI, which do the
 * work once the game runs. A PaletteBuilder adds the modes, then the main buttons, some of which
 * are tools themselves while others unfold a panel of tools on the shelf above. Choosing a mode
 * calls the TileSelectUI, and choosing a tool also selects the build mode, so the modes have to
 * exist before the first tool is made. Each group has a selector of its own, and the single tools
 * share the one on the main bar.
 */
#include "content/interface/palette_panel.h"

#include "content/interface/controls.h"
#include "content/interface/tool_pictures.h"
#include "content/interface/tools.h"
#include "content/props/prop_catalogue.h"
#include "engine/ui/scroll_view.h"
#include "interface/hud/small_prop_button.h"
#include "interface/hud/small_prop_button_generator.h"
#include "interface/hud/tile_select_ui.h"
#include "interface/settings/game_manager.h"
#include "interface/utilities/object_events.h"
#include "interface/widgets/ui_button.h"
#include "interface/widgets/ui_hint.h"

namespace hamletry {
namespace {

using namespace Ui;

constexpr float Size = UIButton::ButtonSize, Spacing = UIButton::Spacing;

// Padding and gap are equal, so the buttons stand as far from the bar's edge as from each other.
Object& Bar(Object& parent, std::string name) {
    return Card(parent, std::move(name), {.flow = Flow::Row, .padding = Vec2(Spacing), .gap = Spacing, .justify = 0});
}

/// Makes an object a square button that shows a picture.
UIImage& DressAsTile(Object& object, Sprite picture, Text hint) {
    // The picture fills what the padding of 4 on each side leaves, so it is a square of Size - 8.
    object.Add<UIRect>(UIBox{.size = Vec2(Size), .padding = Vec2(4)});
    DressAsButton(object.Add<Button>());
    AddHint(object, std::move(hint));
    return Picture(object, std::move(picture), {.size = {Fill, Fill}});
}

// Lives only while the palette is being built. The handlers capture the scene's objects or a
// copied Ref, not `this`, because they run long after the builder is gone. Keep to that when
// adding one.
class PaletteBuilder {
public:
    PaletteBuilder(Object& root, GameplayUI& display)
        : palette(root.Add<TileSelectUI>()),
          shelf(Group(root, "Unfolded tools", {.size = {Fit, UIButton::Thickness}})),
          bars(Group(root, "Bars", {.flow = Flow::Wrap, .gap = Spacing})),
          mainBar(Bar(bars, "Main buttons")),
          singleTools(mainBar.Add<UIButtonSelector>()),
          modes(Bar(bars, "Modes").Add<UIButtonSelector>()) {
        // In half of a narrow screen, the main buttons take two rows.
        mainBar.Get<UIRect>()->flow = Flow::Wrap;
        // Must come first: AddTool and BuildPropButton use placeMode, which is set here.
        AddModes(display);
        // These calls fill palette._mainButtons in order, so the buildings have index 0. The click
        // at the end of the constructor depends on that.
        AddGroup(Tools::Buildings());
        AddGroup(Tools::Walls());
        AddGroup(Tools::Ways());
        AddSingleTool(Tools::Forest());
        AddProps();
        AddSingleTool(Tools::Steer());
        // The first main button is clicked when this helper object starts, not while the palette
        // is still being put together.
        root.AddChild("Opening").Add<ObjectEvents>().OnStartedEvent.Connect(
            palette, [&palette = palette] { palette.OnClickedMainButton(0); });
    }

private:
    UIButtonSelectable& AddMode(Icon icon, Text hint, void (TileSelectUI::*choose)()) {
        UIButtonSelectable& mode = MakeChoice(IconButton(modes.Owner(), icon, std::move(hint), Anchor::Top, Size));
        mode.OnSelectEvent.Connect(palette, choose);
        return mode;
    }

    void AddModes(GameplayUI& display) {
        UIButtonSelectable& place = AddMode(Icon::Add, Tr("Build"), &TileSelectUI::PlaceModeButton_OnClicked);
        UIButtonSelectable& remove = AddMode(Icon::Remove, Tr("Remove"), &TileSelectUI::RemoveModeButton_OnClicked);
        UIButtonSelectable& erase =
            AddMode(Icon::Broom, Tr("Erase details"), &TileSelectUI::EraseAllModeButton_OnClicked);
        place.selectOnStart = erase.useAsToggle = true;
        // The broom is a toggle, so a second press deselects it and would leave no mode at all.
        // Building takes over instead.
        erase.OnDeselectEvent.Connect(place, &UIButtonSelectable::Select);
        // The broom comes first, so that the mode that it falls back to can still be replaced.
        for (UIButtonSelectable* mode : {&erase, &place, &remove}) modes.Enlist(*mode);
        display.placeModeButtonObj = place.Owner();
        display.removeModeButtonObj = remove.Owner();
        placeMode = place;
    }

    /// Choosing a tool also returns to building.
    static UIButtonSelectable& MakeTool(Object& button, VoxelOperation operation, UIButtonSelectable& place) {
        // The object must already have its Button, which DressAsTile adds.
        UIButtonSelectable& tool = MakeChoice(*button.Get<Button>());
        tool.alterOperationTypes = tool.useAsToggle = true;
        tool.buttonOperation = operation;
        // Goes through the selector that holds all the modes, instead of selecting this one on its
        // own.
        tool.OnSelectEvent.Connect(place, [&place] { place.mySelector->SelectButton(place); });
        return tool;
    }

    UIButtonSelectable& AddTool(UIButtonSelector& selector, const ToolSheet& sheet) {
        Object& button = selector.Owner().AddChild(sheet.id);
        DressAsTile(button, sheet.picture, sheet.name);
        UIButtonSelectable& tool = MakeTool(button, sheet.operation, *placeMode);
        tool.tileType = sheet.tileType;
        // Optional: a sheet without this extra step needs nothing more than its tile type and
        // operation.
        if (sheet.alsoChoose) tool.OnSelectEvent.Connect(palette, sheet.alsoChoose);
        selector.Enlist(tool);
        return tool;
    }

    void AddSingleTool(const ToolSheet& sheet) {
        palette._mainButtons.emplace_back(AddTool(singleTools, sheet).Owner());
    }

    /// A main button, and the empty panel that it unfolds.
    Object& AddUnfolding(const Text& name, Sprite picture) {
        Object& button = mainBar.AddChild(name.Source());
        DressAsTile(button, std::move(picture), name);
        palette._mainButtons.emplace_back(button);
        // An unfolding button is not enlisted with the single tools, so they would not notice the
        // click. It has to call Init on their selector itself.
        OnClick(*button.Get<Button>(), [&singleTools = singleTools] {
            PlayClickSound();
            singleTools.Init();
        });

        Object& panel = Bar(shelf, name.Source() + " panel");
        panel.Add<ScrollView>();
        panel.SetActive(false);
        auto& events = panel.Add<ObjectEvents>();
        UIImage& face = *button.Get<UIImage>();
        // The border follows the panel's visibility and not the click, so it is right however the
        // panel was opened or closed.
        events.OnShownEvent.Connect(face, [&face] { face.border = {4, Theme::Accent}; });
        events.OnHiddenEvent.Connect(face, [&face] { face.border = {}; });
        auto& unfolding = button.Add<UIButton>();
        unfolding._subPanel = panel;
        unfolding._fadeTime = 0.35f;
        return panel;
    }

    void AddGroup(const ToolGroup& group) {
        auto& selector = AddUnfolding(group.name, group.picture).Add<UIButtonSelector>();
        for (const ToolSheet& sheet : group.tools) AddTool(selector, sheet);
        // The group needs at least one tool, since front() on an empty list is undefined. For the
        // buildings, this is the tool in hand at the start.
        selector.selectableButtonsList.front()->selectOnStart = true;
    }

    // Runs for each button that the template makes. Picture and hint are empty at first, and the
    // SmallPropButton is handed the image so that it can fill it in.
    static void BuildPropButton(Object& button, UIButtonSelectable& place) {
        auto& propButton = button.Add<SmallPropButton>();
        propButton.iconImage = DressAsTile(button, {}, {});
        MakeTool(button, VoxelOperation::SmallProps, place);
        // The prop is asked for when the button is shown, because the template knows none while it
        // builds. The name is set first, as the hint is looked up by it.
        button.Add<ObjectEvents>().OnShownEvent.Connect(button, [&button, &propButton] {
            button.name = propButton.Prop().Name();
            button.Get<UIHint>()->hintUIText->text = Tools::PropName(button.name);
        });
    }

    void AddProps() {
        Object& holder = shelf.AddChild("Prop buttons");
        // The selector has no buttons yet at this point; they come from the generator, which puts
        // them into the unfolding panel. So it must not initialise itself at the start.
        holder.Add<UIButtonSelector>().initOnStart = false;
        auto& generator = holder.Add<SmallPropButtonGenerator>();
        generator.buttonsParent = AddUnfolding(Tr("Props"), ToolPictures::Props());
        generator.smallPropsGraphicsArray = PropCatalogue();
        // Copies the Ref, since the template can run after the builder has been destroyed.
        generator.smallPropButtonTemplate =
            Template("Prop", [place = placeMode](Object& button) { BuildPropButton(button, *place); });
    }

    // Members are initialised in this order, whatever the constructor's list says. The shelf is
    // created before the bars and so comes first in the column; `bars` must exist before the main
    // bar and the modes, and `mainBar` before its selector.
    TileSelectUI& palette;
    Object &shelf, &bars, &mainBar;
    UIButtonSelector &singleTools, &modes;
    Ref<UIButtonSelectable> placeMode;
};

void AddPropButtons(Object& root, GameplayUI& display) {
    Object& bar = Bar(root, "Prop handling");
    display.smallPropInteractionUI = bar;
    display.rotatePropButton = IconButton(bar, Icon::Rotate, Tr("Turn"));
    display.placePropButton = IconButton(bar, Icon::Check, Tr("Place it here"));
}

}  // namespace

void AddPalette(Object& mainView, GameplayUI& display) {
    Object& root = Group(mainView, "Palette",
                         {.anchor = Anchor::Bottom, .flow = Flow::Column, .gap = Spacing, .keepOnScreen = true});
    // Added before the palette's own parts, so this bar comes first in the column.
    AddPropButtons(root, display);
    const PaletteBuilder builder(root, display);
}

}  // namespace hamletry
