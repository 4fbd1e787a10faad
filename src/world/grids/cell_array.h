#pragma once

#include <vector>

#include "world/editor/voxel_grid.h"

namespace hamletry {

/// A box of cells; until it is allocated, no cell is inside it.
template <class Value>
class CellArray {
public:
    CellArray() = default;
    CellArray(Int3 size, Value fill) : size(size), cells(FlatArrayIndex::GetFlatArraySize(size), fill) {}

    Int3 Size() const { return size; }
    bool Contains(Int3 cell) const { return FlatArrayIndex::Contains(cell, size); }
    Value& operator[](Int3 cell) { return cells[FlatArrayIndex::ToFlatArrayIndex(cell, size)]; }
    Value GetOr(Int3 cell, Value outside) const {
        return Contains(cell) ? cells[FlatArrayIndex::ToFlatArrayIndex(cell, size)] : outside;
    }

    /// Calls `visit(cell, value)` for every cell: y outermost, then x, then z.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (Int3 cell(0); cell.y < size.y; ++cell.y)
            for (cell.x = 0; cell.x < size.x; ++cell.x)
                for (cell.z = 0; cell.z < size.z; ++cell.z)
                    visit(cell, cells[FlatArrayIndex::ToFlatArrayIndex(cell, size)]);
    }

private:
    Int3 size{0};
    std::vector<Value> cells;
};

}  // namespace hamletry
