/*
 * Paints a picture on the first Get and keeps it in the shared Picture, so that copies paint once
 * between them.
 */
#include "engine/ui/sprite.h"

#include "engine/scene/template.h"

namespace hamletry {

Sprite Sprite::PortraitOf(const Template& model, PortraitView view) {
    return Sprite([model, view] { return RenderPortrait(model.Prototype(), view); });
}

const ImagePtr& Sprite::Get() const {
    if (!picture->image) picture->image = std::make_shared<const Image>(picture->paint());
    return picture->image;
}

}  // namespace hamletry
