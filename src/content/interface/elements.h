#pragma once

#include "content/interface/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

/// The things that screens are made of, in the game's theme. Each function adds one to a parent; what it returns is
/// the part that a screen is most likely to adjust.
namespace hamletry::Ui {

using Theme::Icon;

/// Fills the screen. Pressing anything on it keeps the pointer from the town.
Object& AddCanvas(std::string name, Theme::Layer layer, Object* parent = nullptr);
/// An invisible rectangle that arranges what is put into it.
Object& Group(Object& parent, std::string name, const UIBox& box);
/// Gives an object's rectangle a plain rounded colour.
UIImage& Paint(Object& object, Color color, float cornerRadius);
UIImage& Patch(Object& parent, const UIBox& box, Color color, float cornerRadius = 100);
/// A cream panel with a soft shadow.
Object& Card(Object& parent, std::string name, const UIBox& box, float cornerRadius = Theme::PanelRadius);
UIImage& Picture(Object& parent, Sprite sprite, const UIBox& box);

/// One line.
Label& Words(Object& parent, Text text, float size = Theme::BodySize, Color color = Theme::Ink, const UIBox& box = {});
/// As many lines as it takes, across the parent's width.
Label& Paragraph(Object& parent, Text text, float size = Theme::BodySize, Color color = Theme::Ink);
Label& Glyph(Object& parent, Icon icon, float size, Color color = Theme::Ink, UIBox box = {});

UIRect& RectOf(const Component& component);

}  // namespace hamletry::Ui
