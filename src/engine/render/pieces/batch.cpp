/*
 * Gathers the triangles of many pieces in one vertex array and one index array, held in memory and
 * copied to the graphics card when drawn. Adding appends, removing flattens triangles where they
 * lie, and the gaps are closed only once enough has gone. Edits merely widen the stale byte range
 * of each buffer, and the next `Draw` sends that range. The list of spans follows the order of the
 * data, which compacting relies on, and its nodes stay put, so handles outlive the removal of
 * other spans.
 */
#include "engine/render/pieces/batch.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace hamletry {
namespace {

constexpr std::size_t VertexSize = sizeof(BakedVertex), IndexSize = sizeof(std::uint32_t);

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whole-number types reach the shader as fractions, so a signed byte of 127 arrives as 1.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, VertexSize, reinterpret_cast<void*>(offset));
}

}  // namespace

bool Batch::Key::operator<(const Key& other) const {
    const auto tie = [](const Key& key) {
        return std::tie(key.region.x, key.region.y, key.facing.x, key.facing.y, key.facing.z, key.grain, key.style);
    };
    return tie(*this) < tie(other);
}

Batch::Handle Batch::Add(const Geometry& geometry) {
    const auto firstVertex = static_cast<std::uint32_t>(merged.vertices.size());
    merged.vertices.insert(merged.vertices.end(), geometry.vertices.begin(), geometry.vertices.end());
    // Indices count from the start of the merged vertices: with 100 there already, an added index
    // of 2 becomes 102.
    for (const std::uint32_t index : geometry.indices) merged.indices.push_back(index + firstVertex);
    return Register(geometry);
}

// Expects the triangles to be the last in `merged`, so a span starts at the total less what was
// added: 130 vertices after adding 30 give 100.
Batch::Handle Batch::Register(const Geometry& added) {
    const auto count = [](const auto& items) { return static_cast<std::uint32_t>(items.size()); };
    const Span span{count(merged.vertices) - count(added.vertices), count(added.vertices),
                    count(merged.indices) - count(added.indices), count(added.indices), added.Glows()};
    vertexBuffer.MarkStale(span.firstVertex * VertexSize, merged.vertices.size() * VertexSize);
    indexBuffer.MarkStale(span.firstIndex * IndexSize, merged.indices.size() * IndexSize);

    const Bounds around = added.CalculateBounds();
    // An emptied batch still holds its former bounds, so the first span replaces them. This has to
    // be asked before the span is inserted.
    bounds = IsEmpty() ? around : Union(bounds, around);
    glowingSpans += span.glows;
    return spans.insert(spans.end(), span);
}

void Batch::Remove(Handle span) {
    // Its triangles collapse to a point, until there are enough of those to be worth closing the gaps.
    std::fill_n(merged.indices.begin() + span->firstIndex, span->indexCount, span->firstVertex);
    indexBuffer.MarkStale(span->firstIndex * IndexSize, (span->firstIndex + span->indexCount) * IndexSize);
    removedIndices += span->indexCount;
    glowingSpans -= span->glows;
    spans.erase(span);
    // Of 1200 indices, 300 flattened ones are left alone and 303 set it off.
    if (removedIndices * 4 > merged.indices.size()) Compact();
}

void Batch::Replace(Geometry& geometry) {
    spans.clear();
    glowingSpans = 0;
    // With no spans left this cuts both arrays to nothing but keeps their memory, which the swap
    // hands to `geometry`.
    Compact();
    std::swap(merged, geometry);
    Register(merged);
}

// Moves the spans down in list order, so none lands on data that is still to be moved. They are
// corrected in place, which keeps the callers' handles good. An index of 12 in a span that moves
// from vertex 10 to vertex 4 becomes 6.
void Batch::Compact() {
    std::uint32_t vertexCount = 0, indexCount = 0;
    for (Span& span : spans) {
        // The old and the new place may overlap, which rules out `memcpy`.
        std::memmove(&merged.vertices[vertexCount], &merged.vertices[span.firstVertex], span.vertexCount * VertexSize);
        for (std::uint32_t i = 0; i < span.indexCount; ++i)
            merged.indices[indexCount + i] = merged.indices[span.firstIndex + i] - span.firstVertex + vertexCount;
        span.firstVertex = std::exchange(vertexCount, vertexCount + span.vertexCount);
        span.firstIndex = std::exchange(indexCount, indexCount + span.indexCount);
    }
    merged.vertices.resize(vertexCount);
    merged.indices.resize(indexCount);
    removedIndices = 0;
    vertexBuffer.MarkStale(0, vertexCount * VertexSize);
    indexBuffer.MarkStale(0, indexCount * IndexSize);
    if (!IsEmpty()) bounds = merged.CalculateBounds();
}

void Batch::Draw() {
    if (!layout) CreateBuffers();
    // Comes before the uploads, because the layout that is bound records the index buffer.
    glBindVertexArray(layout);
    vertexBuffer.Upload(GL_ARRAY_BUFFER, merged.vertices.data(), merged.vertices.size() * VertexSize);
    indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, merged.indices.data(), merged.indices.size() * IndexSize);
    const auto corners = static_cast<GLsizei>(merged.indices.size());
    glDrawElements(GL_TRIANGLES, corners, GL_UNSIGNED_INT, nullptr);
    gl::Count(corners);
}

void Batch::CreateBuffers() {
    layout = gl::Name(glGenVertexArrays, glDeleteVertexArrays);
    for (Buffer* buffer : {&vertexBuffer, &indexBuffer}) buffer->name = gl::Name(glGenBuffers, glDeleteBuffers);
    glBindVertexArray(layout);
    // Each attribute remembers the buffer that is bound here when it is described.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(BakedVertex, position));
    DescribeAttribute(1, 4, GL_BYTE, offsetof(BakedVertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BakedVertex, color));
    DescribeAttribute(3, 3, GL_FLOAT, offsetof(BakedVertex, paint));
}

void Batch::Buffer::MarkStale(std::size_t from, std::size_t to) {
    staleFrom = std::min(staleFrom, from);
    staleTo = std::max(staleTo, to);
}

void Batch::Buffer::Upload(GLenum target, const void* data, std::size_t size) {
    // Taking the range also resets it to nothing stale. Its end is cut to the present size, since
    // the array may have shrunk after it was noted.
    std::size_t from = std::exchange(staleFrom, SIZE_MAX), to = std::min(std::exchange(staleTo, 0), size);
    if (from >= to) return;
    glBindBuffer(target, name);
    // A fresh store for a whole new content spares the wait for the picture that is still reading the old one.
    if (size > capacity || to - from == size) {
        // Half as much again leaves room to grow: 1000 bytes get a store of 1500. The new store
        // holds nothing yet, so the whole array has to follow.
        capacity = size + size / 2;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        from = 0;
        to = size;
    }
    glBufferSubData(target, static_cast<GLintptr>(from), static_cast<GLsizeiptr>(to - from),
                    static_cast<const char*>(data) + from);
}

}  // namespace hamletry
