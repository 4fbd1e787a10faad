#pragma once

#include <functional>
#include <memory>

#include "engine/render/portrait.h"

namespace hamletry {

class Template;

/// A picture for the interface that is not painted before it is first drawn. Copies share it; a default one is none.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::function<Image()> paint) : picture(std::make_shared<Picture>(Picture{std::move(paint)})) {}
    /// Shows what a template builds.
    static Sprite PortraitOf(const Template& model, PortraitView view = {.size = 192});

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// For use while drawing.
    const ImagePtr& Get() const;

private:
    struct Picture {
        std::function<Image()> paint;
        ImagePtr image;
    };

    std::shared_ptr<Picture> picture;
};

}  // namespace hamletry
