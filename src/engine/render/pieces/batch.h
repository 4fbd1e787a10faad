#pragma once

#include <list>

#include "engine/render/gl/gl.h"
#include "engine/render/pieces/geometry.h"

namespace hamletry {

/// Triangles that are drawn in one call. Adding or removing some costs in proportion to them, not to the rest.
class Batch {
    struct Span {
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        bool glows;
    };

public:
    using Handle = std::list<Span>::iterator;

    /// How large triangles are. The finer, the less they are missed from afar or in a reflection.
    enum class Grain { Coarse, Medium, Fine };

    /// What the triangles have in common, and by which a view may skip them all.
    struct Key {
        Style style;
        Int2 region{0};
        Int3 facing{0};  ///< The axis that all of them look along, or zero.
        Grain grain = Grain::Coarse;

        bool operator<(const Key& other) const;
    };

    explicit Batch(Key key) : key(std::move(key)) {}

    const Key key;

    Handle Add(const Geometry& geometry);
    void Remove(Handle span);
    /// Makes these triangles its only ones, and leaves `geometry` empty, with room for as many as it had before.
    void Replace(Geometry& geometry);

    bool IsEmpty() const { return spans.empty(); }
    bool Glows() const { return glowingSpans > 0; }
    /// May be larger than needed after a removal.
    const Bounds& GetBounds() const { return bounds; }

    void Draw();

private:
    /// A copy of an array on the graphics card, and the bytes in which it is behind.
    struct Buffer {
        gl::Name name;
        std::size_t capacity = 0, staleFrom = SIZE_MAX, staleTo = 0;

        void MarkStale(std::size_t from, std::size_t to);
        void Upload(GLenum target, const void* data, std::size_t size);
    };

    /// Takes note of the triangles at the end of `merged`.
    Handle Register(const Geometry& added);
    void Compact();
    void CreateBuffers();

    Geometry merged;
    std::list<Span> spans;
    std::size_t removedIndices = 0;
    int glowingSpans = 0;
    Bounds bounds;
    gl::Name layout;
    Buffer vertexBuffer, indexBuffer;
};

}  // namespace hamletry
