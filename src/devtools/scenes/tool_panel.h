#pragma once

#include <functional>
#include <string>

#include "engine/input/controls.h"
#include "engine/scene/object.h"

namespace hamletry {

class Toggle;

/// A scene's panel of operations, which stands in for an editor's inspector. Its title folds it away, and its foot
/// shows the latest line of the log. Each control's object is named after its caption.
class ToolPanel {
public:
    struct Operation {
        std::string caption;
        std::function<void()> run;
    };

    ToolPanel(const std::string& title, const std::string& help);

    void AddHeading(const std::string& text);
    /// Side by side.
    void AddButtons(std::vector<Operation> operations);
    void AddButton(std::string caption, std::function<void()> run) {
        AddButtons({{std::move(caption), std::move(run)}});
    }
    /// `set` is called with the first value at once, and with every later one.
    Toggle& AddSwitch(const std::string& caption, bool isOn, std::function<void(bool)> set);
    /// These two start off. What they switch must last as long as the scene.
    Toggle& AddSwitch(const std::string& caption, bool& flag);
    Toggle& AddSwitch(const std::string& caption, Component& component);

    /// Lets a key flip a switch, except while a menu is open.
    static void AddShortcut(Toggle& toggle, Key key);

private:
    Object* list = nullptr;
};

}  // namespace hamletry
