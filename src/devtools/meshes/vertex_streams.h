#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace hamletry {

/// A mesh as a graphics card takes it: attributes packed into streams of bytes, and 16-bit indices.
class VertexStreams {
public:
    enum class Attribute { Position, Normal, Tangent, TexCoord };
    enum class Format { Float32, Float16 };
    /// Attributes that share a stream are interleaved, in the order of the layout.
    struct Descriptor {
        Attribute attribute;
        Format format;
        int dimension;
        int stream;
    };

    std::string name;
    std::vector<std::uint16_t> indices;

    VertexStreams(std::vector<Descriptor> layout, int vertexCount);

    /// Components beyond the attribute's dimension are dropped, and read back as zero.
    void Set(Attribute attribute, int vertex, Vec4 value);
    Vec4 Get(Attribute attribute, int vertex) const;
    /// The bytes of one vertex in each stream.
    const std::vector<int>& Strides() const { return strides; }

    /// Without the tangents, for which the renderer has no use.
    MeshPtr Unpack() const;

private:
    struct Field {
        Descriptor descriptor;
        int offset;
    };

    std::size_t ByteOf(const Field& field, int vertex, int component) const;
    const Field& FieldOf(Attribute attribute) const;

    int vertexCount;
    std::vector<Field> fields;
    std::vector<int> strides;
    std::vector<std::vector<std::byte>> streams;
};

}  // namespace hamletry
