#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace hamletry {

/// A cell and the 26 around it, or the 27 slots of a voxel, by corner index: three for each column (below, level,
/// above), and the columns in the order of `Corners`. Entry 1 is the middle.
template <class T>
using Neighbourhood = std::array<T, 27>;

/// The corner indices and their offsets from the middle.
struct Corners {
    using Column = std::array<int, 3>;
    static constexpr Column centerIndices{0, 1, 2}, forwardIndices{3, 4, 5}, backIndices{6, 7, 8},
        rightIndices{9, 10, 11}, leftIndices{12, 13, 14}, forwardRightIndices{15, 16, 17},
        forwardLeftIndices{18, 19, 20}, backRightIndices{21, 22, 23}, backLeftIndices{24, 25, 26};

    static inline const Neighbourhood<Int3> CornersArray = [] {
        const Int2 columns[] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        Neighbourhood<Int3> offsets;
        for (int c = 0; c < 27; ++c) offsets[c] = {columns[c / 3].x, c % 3 - 1, columns[c / 3].y};
        return offsets;
    }();

    /// The corner index of an offset whose components are −1, 0 or 1.
    static int CornerAt(Int3 offset) {
        constexpr int columnAt[3][3] = {{8, 4, 6}, {2, 0, 1}, {7, 3, 5}};
        return 3 * columnAt[offset.x + 1][offset.z + 1] + offset.y + 1;
    }

    /// Quarter turns that take forward to right, as a yaw of +90° does.
    template <class T>
    static Neighbourhood<T> GetRotatedArray(Neighbourhood<T> cells, int turns) {
        for (; turns > 0; --turns) cells = Moved(cells, [](Int3 at) { return Int3(at.z, at.y, -at.x); });
        return cells;
    }
    /// Swaps left and right.
    template <class T>
    static Neighbourhood<T> XMirror(const Neighbourhood<T>& cells) {
        return Moved(cells, [](Int3 at) { return Int3(-at.x, at.y, at.z); });
    }
    /// Swaps forward and back.
    template <class T>
    static Neighbourhood<T> ZMirror(const Neighbourhood<T>& cells) {
        return Moved(cells, [](Int3 at) { return Int3(at.x, at.y, -at.z); });
    }

private:
    template <class T, class Destination>
    static Neighbourhood<T> Moved(const Neighbourhood<T>& cells, Destination destination) {
        Neighbourhood<T> moved;
        for (int c = 0; c < 27; ++c) moved[CornerAt(destination(CornersArray[c]))] = cells[c];
        return moved;
    }
};

/// A neighbourhood as a designer fills it in: nine columns, each from below to above.
template <class T>
struct NeighbourColumns {
    using Column = std::array<T, 3>;

    T defaultData{};
    Column centerSlots{}, forwardSlots{}, backSlots{}, rightSlots{}, leftSlots{};
    Column forwardRightSlots{}, forwardLeftSlots{}, backRightSlots{}, backLeftSlots{};

    T& operator[](int corner) { return (this->*Columns[corner / 3])[corner % 3]; }

    Neighbourhood<T> CopyToArray() const {
        Neighbourhood<T> cells;
        for (int c = 0; c < 27; ++c) cells[c] = (this->*Columns[c / 3])[c % 3];
        return cells;
    }
    /// Fills every entry with `defaultData`, unless that is an asset which is not set.
    void SetDefaultData() {
        if (std::is_pointer_v<T> && defaultData == T{}) return;
        for (int c = 0; c < 27; ++c) (*this)[c] = defaultData;
    }

private:
    using Self = NeighbourColumns;
    static constexpr Column Self::*Columns[] = {
        &Self::centerSlots,       &Self::forwardSlots,     &Self::backSlots,      &Self::rightSlots,   &Self::leftSlots,
        &Self::forwardRightSlots, &Self::forwardLeftSlots, &Self::backRightSlots, &Self::backLeftSlots};
};

}  // namespace hamletry
