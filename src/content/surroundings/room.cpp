/*
 * Paints the room as a panorama, once by day and once by night, and sets up the light that goes
 * with them. A pixel becomes a bearing and a height in degrees, and its colour passes through
 * layers: floor and wall, windows, bookcases, then the garland. The same drawing serves both times
 * of day, with a `Mood` supplying the colours. Each sky is painted on first use and kept, and the
 * cycle component receives both, together with the sun.
 */
#include "content/surroundings/room.h"

#include "content/kit/noise.h"
#include "content/town/global_states.h"
#include "engine/scene/object.h"
#include "interface/day_night/day_night_cycle_manager.h"

namespace hamletry {
namespace {

/// The colours of the room at one time of day.
struct Mood {
    // The alpha of `bulb` is how strongly the lamps shine, not an opacity.
    Color floor, wall, window, curtain, bulb;
    float furniture;  ///< How much of their own colours the furnishings show.
};

constexpr Mood Afternoon{Color::Hex(0x8F7462), Color::Hex(0xE4CFB0),       Color::Hex(0xFFF9E6),
                         Color::Hex(0xC98F74), Color::Hex(0xFFF2D0, 0.3f), 0.7f};
constexpr Mood Midnight{Color::Hex(0x141830), Color::Hex(0x222C52),        Color::Hex(0x4A64A4),
                        Color::Hex(0x1E2142), Color::Hex(0xFFC56B, 0.75f), 0.1f};

/// Places in the room are angles: the bearing, and the height above the horizon.
Vec2 OffsetFrom(Vec2 center, Vec2 at) { return {std::remainder(at.x - center.x, 360.f), at.y - center.y}; }

// A rectangle with soft edges: with a half size of 16 and a blur of 2.2 it is 1 up to 13.8 degrees
// from the centre, half at 16 and exactly 0 from 18.2. Offsets wrap around the circle, so a shape
// may cross bearing 0 without a seam.
float Blurred(Vec2 center, Vec2 halfSize, Vec2 at, float blur = 2.2f) {
    const Vec2 inside = glm::smoothstep(-blur, blur, halfSize - glm::abs(OffsetFrom(center, at)));
    return inside.x * inside.y;
}

Color WithWindow(Color color, const Mood& mood, float bearing, Vec2 at) {
    const Vec2 offset = OffsetFrom({bearing, 1}, at);
    // The widest layer, the glow on the wall, ends at 26 + 13 = 39 degrees. Widen this limit along
    // with it, or the glow gets a hard edge.
    if (std::abs(offset.x) > 40) return color;
    color = color.Mixed(mood.window, 0.3f * Blurred({bearing, -2}, {26, 26}, at, 13));
    color = color.Mixed(mood.window, 0.22f * Blurred({bearing, -35}, {15, 6}, at, 3.5f));
    // Taking the absolute offset mirrors one pane into four. A pane's inner edges lie at 0.9 and 1
    // degrees, which leaves a cross of bars between them.
    color = color.Mixed(mood.window, Blurred({7.5f, 9}, {6.6f, 8}, glm::abs(offset), 1.5f));
    const Color folds = mood.curtain.Shaded(1 + 0.07f * std::sin(offset.x * 1.5f));
    return color.Mixed(folds, Blurred({20, -2}, {5, 24}, {std::abs(offset.x), offset.y}));
}

Color WithBookcase(Color color, const Mood& mood, float bearing, Vec2 at) {
    const float inside = Blurred({bearing, -4}, {16, 22}, at);
    if (inside == 0) return color;
    const Vec2 place(at.x / 360, (at.y + 90) / 180);
    const Color spines =
        Color::Hex(0xB8624A).Mixed(Color::Hex(0x5E8C8A), 0.5f + 0.5f * SeamlessNoise(place, {130, 20}, 1));
    // The sine repeats about every 9 degrees of height, and where it peaks the spines are 95%
    // covered by the shelf colour.
    const Color shelves = spines.Mixed(Color::Hex(0x5B3E2B), 0.55f + 0.4f * std::sin(at.y * 0.7f));
    // By night `furniture` is 0.1, so the bookcase sinks almost wholly into the floor's colour.
    return color.Mixed(mood.floor.Mixed(shelves, mood.furniture), inside);
}

/// A garland of small lamps that hangs in swags around the room.
Color WithGarland(Color color, const Mood& mood, Vec2 at) {
    constexpr float Spacing = 6;
    // Only the nearest lamp is drawn. That is enough because a halo ends at 3 degrees, half the
    // spacing. The spacing must also divide 360 for the garland to close.
    const float bearing = std::round(at.x / Spacing) * Spacing;
    // A swag spans 60 degrees: the lamps hang at -5 at bearing 0, at -13 at 30 and at -5 again at
    // 60.
    const float height = -5 - 8 * std::abs(std::sin(glm::radians(bearing * 3)));
    const float away = glm::distance(at, {bearing, height});
    const float disc = 0.75f * (1 - glm::smoothstep(0.2f, 1.5f, away)) + 0.25f * (1 - glm::smoothstep(0.f, 3.f, away));
    return color.Mixed(mood.bulb, disc * mood.bulb.a);
}

ImagePtr Panorama(const Mood& mood) {
    return PaintImage({720, 360}, [mood](Vec2 place) {
        const Vec2 at(place.x * 360, place.y * 180 - 90);
        const Color floor = mood.floor.Shaded(0.75f + 0.25f * glm::smoothstep(-70.f, -20.f, at.y));
        Color color = floor.Mixed(mood.wall, glm::smoothstep(-28.f, -22.f, at.y));
        // Nothing below reaches farther than the light on the floor, which ends at -35 - 6 - 3.5 =
        // -44.5 degrees.
        if (std::abs(at.y) > 46) return color;
        for (const float bearing : {22.f, 148.f, 262.f}) color = WithWindow(color, mood, bearing, at);
        for (const float bearing : {82.f, 205.f, 322.f}) color = WithBookcase(color, mood, bearing, at);
        return WithGarland(color, mood, at).WithAlpha(1);
    });
}

const Sky& DaySky() {
    static const Sky sky{.color = Color::Hex(0xE2EEF0),
                         .panorama = Panorama(Afternoon),
                         .fillFromAbove = Color::Hex(0xB0BAD6),
                         .fillFromBelow = Color::Hex(0xD0BAA4),
                         .sunTint = Color::Hex(0xFFDFAC)};
    return sky;
}

const Sky& NightSky() {
    static const Sky sky{.color = Color::Hex(0x2C3C70),
                         .panorama = Panorama(Midnight),
                         .fillFromAbove = Color::Hex(0x425898),
                         .fillFromBelow = Color::Hex(0x384274),
                         .pallor = 0.36f,
                         .sunTint = Color::Hex(0xA4C0FF)};
    return sky;
}

}  // namespace

Quat SunRotation() { return Euler({40, -30, 0}); }

void AddDayAndNight() {
    Object& object = Object::Create("Sun").SetRotation(SunRotation());
    auto& sun = object.Add<Light>();
    sun.type = Light::Type::Directional;

    auto& cycle = object.Add<DayNightCycleManager>();
    cycle.dayState = &GlobalStates::Day;
    cycle.nightState = &GlobalStates::Night;
    cycle.sceneLightMain = sun;
    cycle.daySkybox = DaySky();
    cycle.nightSkybox = NightSky();
    cycle.dayIntencity = 1;
    cycle.nightIntencity = 0.24f;
}

}  // namespace hamletry
