#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl/texture.h"
#include "engine/render/pieces/geometry.h"
#include "engine/render/pieces/instalments.h"

namespace hamletry {

class Light;

/// A volume of one-unit cells that holds the light of all lamps (rgb) and how crowded each place is with still
/// surfaces (alpha). One look-up gives a pixel its lamp light, its darkened crease and its distance from the shore,
/// however many lamps and pieces there are. Only the cells around a change are worked out again.
class LightField {
public:
    /// The space that it covers. Beyond it there are no lamps and no creases.
    static constexpr Int3 Origin{-16, -8, -16}, Size{128, 64, 128};

    /// The surface that one piece puts into each cell.
    struct Deposit {
        std::uint32_t cell;
        std::int32_t area;
    };
    using Footprint = std::vector<Deposit>;

    LightField();

    /// Adds triangles, and notes in `footprint` what `Remove` needs to take them out again.
    void Add(const Geometry& geometry, Footprint& footprint);
    void Remove(const Footprint& footprint);

    /// Brings the texture up to date with the surfaces added and removed.
    void RefreshCreases();
    /// Brings the texture up to date with the live point lights; over several pictures when very many have changed.
    void RefreshLamps();

    const gl::Texture& Texels() const { return texture; }

private:
    struct Lamp {
        const Light* source;  ///< Only to tell it from the others.
        Vec3 position, color;
        float range;

        bool operator==(const Lamp&) const = default;
    };
    /// The cells from `low` up to, but without, `high`.
    struct Cells {
        Int3 low = Size, high{0};

        static Cells Around(const Lamp& lamp);
        bool IsEmpty() const { return glm::any(glm::greaterThanEqual(low, high)); }
        void Include(Cells other) { *this = {glm::min(low, other.low), glm::max(high, other.high)}; }
        Cells Within(Cells other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
        Cells Grown(int margin) const { return {low - margin, high + margin}; }
        int Count() const { return IsEmpty() ? 0 : (high.x - low.x) * (high.y - low.y) * (high.z - low.z); }
        int IndexOf(Int3 cell) const;
        template <class Visit>
        void ForEach(Visit visit) const;
    };
    static const Cells Whole, Inner;

    static std::vector<Lamp> LiveLamps();
    static void Sprinkle(Vec3 a, Vec3 b, Vec3 c, Footprint& footprint);
    void Apply(Deposit deposit);
    void Blur(Cells cells);
    void NoteChangedLamps();
    void NoteChangedLamp(const Lamp& lamp);
    void Relight(Cells cells);
    void Upload(Cells cells) const;

    std::vector<std::int32_t> areas;
    std::vector<glm::u8vec4> texels;
    /// The changed cells of each block, so that edits far apart stay small.
    std::vector<Cells> staleCreases, staleLight;
    Instalments relighting{20'000};
    std::vector<Lamp> lamps;
    gl::Texture texture;
};

}  // namespace hamletry
