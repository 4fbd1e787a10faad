#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace hamletry {

struct TableStyle {
    Text name;
    Color swatch;  ///< Stands for it in the interface.
    Material material;
};

/// What the table can be made of, in the order of `TableMaterialSwitcher::SwitchMaterial`. It starts as the first.
const std::vector<TableStyle>& TableStyles();

/// A round table that has room for the largest tank, with the model maker's things around its rim.
Object& AddTable(Vec3 center);

}  // namespace hamletry
