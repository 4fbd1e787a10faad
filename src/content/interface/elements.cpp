/*
 * Builds the simple pieces of a screen as child objects, each with a UIRect for its place and a
 * component for its look. Group makes the rectangle, and the patches, cards, pictures and labels
 * are all put on top of one. The references returned point at parts living on those objects, so a
 * caller can go on adjusting them after they are built.
 */
#include "content/interface/elements.h"

#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "state/interactable_ui.h"

namespace hamletry::Ui {
namespace {

Label& AddLabel(Object& object, const char* fontFile, Text text, float size, Color color) {
    auto& label = object.Add<Label>(Font(fontFile), std::move(text));
    label.fontSize = size;
    label.color = color;
    return label;
}

}  // namespace

Object& AddCanvas(std::string name, Theme::Layer layer, Object* parent) {
    Object& canvas = Object::Create(std::move(name), parent);
    canvas.Add<UIRect>(UIBox{.padding = Vec2(Theme::Margin)});
    canvas.Add<Canvas>(layer);
    canvas.Add<InteractableUI>();
    return canvas;
}

Object& Group(Object& parent, std::string name, const UIBox& box) {
    Object& group = parent.AddChild(std::move(name));
    group.Add<UIRect>(box);
    return group;
}

UIImage& Paint(Object& object, Color color, float cornerRadius) {
    auto& image = object.Add<UIImage>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

UIImage& Patch(Object& parent, const UIBox& box, Color color, float cornerRadius) {
    return Paint(Group(parent, "Patch", box), color, cornerRadius);
}

Object& Card(Object& parent, std::string name, const UIBox& box, float cornerRadius) {
    Object& card = Group(parent, std::move(name), box);
    UIImage& image = Paint(card, Theme::Cream, cornerRadius);
    // The card itself takes the pointer, so a press between its buttons does not reach what lies
    // below.
    image.raycastTarget = true;
    image.shadow = {.blur = 16, .drop = 6, .color = Theme::Shade.WithAlpha(0.3f)};
    return card;
}

UIImage& Picture(Object& parent, Sprite sprite, const UIBox& box) {
    auto& image = Group(parent, "Picture", box).Add<UIImage>();
    image.sprite = std::move(sprite);
    return image;
}

Label& Words(Object& parent, Text text, float size, Color color, const UIBox& box) {
    return AddLabel(Group(parent, "Words", box), "Comfortaa-Bold.ttf", std::move(text), size, color);
}

Label& Paragraph(Object& parent, Text text, float size, Color color) {
    Label& label = Words(parent, std::move(text), size, color, {.size = {Fill, Fit}});
    label.wraps = true;
    return label;
}

Label& Glyph(Object& parent, Icon icon, float size, Color color, UIBox box) {
    // The square replaces whatever size the caller put in the box and keeps its other fields,
    // which is why the box comes by value.
    box.size = Vec2(size);
    // An icon's value is a code point in the icon font, and a label takes UTF-8 text.
    const std::string glyph = Utf8::Encode(static_cast<char32_t>(icon));
    return AddLabel(Group(parent, "Icon", box), "MaterialIcons-Regular.ttf", glyph, size, color);
}

// The component's owner must have a UIRect, as whatever Group makes does.
UIRect& RectOf(const Component& component) { return *component.Owner().Get<UIRect>(); }

}  // namespace hamletry::Ui
