/*
 * Pairs the town's colours with the brushes that texture them, as compile-time constants. A paint
 * given no brush is Plain, and one given no glow has a glow of 0. Variants come from `Paint::With`
 * and `Paint::Shaded`, which return copies.
 */
#pragma once

#include "content/kit/paint.h"

/// The paints of the town.
namespace hamletry::Palette {

constexpr Paint QuayStone{Color::Hex(0xB8AE9C), Brush::Courses};
constexpr Paint Coping{Color::Hex(0xD9D0BC), Brush::Kerb};
constexpr Paint Rock{Color::Hex(0xA9A294), Brush::Rock};
constexpr Paint PaleStone{Color::Hex(0xEADFC8), Brush::Rock};
// Nearly the colour of PaleStone, but Ashlar shows fine joints where Rock has none.
constexpr Paint TowerStone{Color::Hex(0xE6DCC6), Brush::Ashlar};
constexpr Paint Cobbles{Color::Hex(0xBDB2A0), Brush::Cobbles};
constexpr Paint Flagstones{Color::Hex(0xD2C4A8), Brush::Flagstones};
constexpr Paint Dirt{Color::Hex(0xC4A06E), Brush::Dirt};
constexpr Paint Turf{Color::Hex(0x8DB255), Brush::Turf};

constexpr Paint Plaster{Color::Hex(0xF2E3C6), Brush::Plaster};
constexpr Paint Brick{Color::Hex(0xC98B72), Brush::Brick};
// This and the next three share the brush of Plaster, so such walls differ in colour alone.
constexpr Paint Ochre{Color::Hex(0xE8BB62), Brush::Plaster};
constexpr Paint Sage{Color::Hex(0xA8BF8E), Brush::Plaster};
constexpr Paint Sky{Color::Hex(0x98BFD6), Brush::Plaster};
constexpr Paint Coral{Color::Hex(0xE8917A), Brush::Plaster};
constexpr Paint Whitewash{Color::Hex(0xF8F1E0)};

constexpr Paint Timber{Color::Hex(0x5B3E2B), Brush::Grain};
constexpr Paint Wood{Color::Hex(0x9A6E45), Brush::Grain};
constexpr Paint PaleWood{Color::Hex(0xC49A66), Brush::Grain};
// The brush runs along x on a floor; `Planks.With(Brush::Boards)` keeps the colour and runs along
// z.
constexpr Paint Planks{Color::Hex(0xB58A5A), Brush::Planks};

constexpr Paint Terracotta{Color::Hex(0xC8583A), Brush::RoofTiles};
constexpr Paint Slate{Color::Hex(0x4F6478), Brush::Slates};
constexpr Paint Copper{Color::Hex(0x5FA391), Brush::Copper};
constexpr Paint Iron{Color::Hex(0x3B3F47)};
constexpr Paint Brass{Color::Hex(0xE0B04E)};

constexpr Paint LightLeaves{Color::Hex(0x93B84E), Brush::Foliage};
constexpr Paint Leaves{Color::Hex(0x649B48), Brush::Foliage};
constexpr Paint DarkLeaves{Color::Hex(0x3F7A52), Brush::Foliage};

/// Gloss paints, for shutters, doors, awnings and flowers.
constexpr Paint Red{Color::Hex(0xC24B3F)};
constexpr Paint Blue{Color::Hex(0x4580A8)};
constexpr Paint Green{Color::Hex(0x55896A)};
constexpr Paint Yellow{Color::Hex(0xF2C84B)};
constexpr Paint Pink{Color::Hex(0xEE8FA6)};

/// What is seen through an opening.
constexpr Paint Gloom{Color::Hex(0x2A2226)};
/// These two give off `NightGlow` while their material's emission is on.
constexpr Paint WindowGlass{Color::Hex(0x4A6678), Brush::Plain, 1};
// By day it is pale where WindowGlass is dark; at night both take the same NightGlow.
constexpr Paint LampGlass{Color::Hex(0xFFE9B8), Brush::Plain, 1};
// A Color rather than a Paint, since TownMaterial uses it as the emission colour. One value serves
// all that glows.
constexpr Color NightGlow = Color::Hex(0xFFC56B);

/// For the piece that shows when no other fits.
constexpr Paint Error{Color::Hex(0xFF00FF)};

}  // namespace hamletry::Palette
