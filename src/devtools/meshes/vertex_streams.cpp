/*
 * Keeps vertex attributes as raw bytes in one or more streams, as full or half floats. The
 * constructor turns the layout into offsets and strides, from which Set and Get work out where a
 * component lies. Unpack reads the values back into an ordinary mesh.
 */
#include "devtools/meshes/vertex_streams.h"

#include <cstring>
#include <stdexcept>

#include <glm/gtc/packing.hpp>

namespace hamletry {
namespace {

int SizeOf(VertexStreams::Format format) { return format == VertexStreams::Format::Float32 ? 4 : 2; }

}  // namespace

VertexStreams::VertexStreams(std::vector<Descriptor> layout, int vertexCount) : vertexCount(vertexCount) {
    for (const Descriptor& descriptor : layout) {
        if (descriptor.stream >= std::ssize(strides)) strides.resize(descriptor.stream + 1);
        // The stride so far is the offset, so attributes lie in the order of the layout. Three
        // floats of position and three of normal in one stream start at the bytes 0 and 12.
        fields.push_back({descriptor, strides[descriptor.stream]});
        strides[descriptor.stream] += descriptor.dimension * SizeOf(descriptor.format);
    }
    // Waits for the whole layout, because a stride is final only then.
    for (const int stride : strides) streams.emplace_back(stride * vertexCount);
}

auto VertexStreams::FieldOf(Attribute attribute) const -> const Field& {
    for (const Field& field : fields)
        if (field.descriptor.attribute == attribute) return field;
    throw std::invalid_argument("The layout has no such attribute.");
}

std::size_t VertexStreams::ByteOf(const Field& field, int vertex, int component) const {
    // With a stride of 36 and an offset of 12, component 1 of vertex 2 in a Float32 field is at 2
    // * 36 + 12 + 4 = 88.
    return vertex * strides[field.descriptor.stream] + field.offset + component * SizeOf(field.descriptor.format);
}

void VertexStreams::Set(Attribute attribute, int vertex, Vec4 value) {
    const Field& field = FieldOf(attribute);
    const Format format = field.descriptor.format;
    // Components of the value beyond the attribute's dimension are ignored.
    for (int component = 0; component < field.descriptor.dimension; ++component) {
        // A half float rounds: 0.1 reads back as about 0.09998.
        const std::uint16_t half = glm::packHalf1x16(value[component]);
        const void* source = format == Format::Float16 ? static_cast<const void*>(&half) : &value[component];
        std::memcpy(&streams[field.descriptor.stream].at(ByteOf(field, vertex, component)), source, SizeOf(format));
    }
}

Vec4 VertexStreams::Get(Attribute attribute, int vertex) const {
    const Field& field = FieldOf(attribute);
    // Components that the attribute does not store read as 0.
    Vec4 value(0);
    for (int component = 0; component < field.descriptor.dimension; ++component) {
        const std::byte* source = &streams[field.descriptor.stream].at(ByteOf(field, vertex, component));
        if (std::uint16_t half; field.descriptor.format == Format::Float16) {
            std::memcpy(&half, source, sizeof half);
            value[component] = glm::unpackHalf1x16(half);
        } else {
            std::memcpy(&value[component], source, sizeof(float));
        }
    }
    return value;
}

MeshPtr VertexStreams::Unpack() const {
    Mesh mesh{.indices{indices.begin(), indices.end()}, .subMeshes{{0, static_cast<std::uint32_t>(indices.size())}}};
    // Position, normal and UV must all be in the layout, or FieldOf throws. A tangent is not
    // carried over.
    for (int vertex = 0; vertex < vertexCount; ++vertex)
        mesh.vertices.push_back(
            {Get(Attribute::Position, vertex), Get(Attribute::Normal, vertex), Get(Attribute::TexCoord, vertex)});
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace hamletry
