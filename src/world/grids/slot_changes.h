#pragma once

#include "world/grids/slot_data.h"

/// What a write to a slot does to one kind. A change from one road to another neither brings nor takes `AnyRoad`.
namespace hamletry {

inline bool Brings(SlotData kind, SlotData oldData, SlotData newData) {
    return !Accepts(kind, oldData) && Accepts(kind, newData);
}
inline bool Takes(SlotData kind, SlotData oldData, SlotData newData) {
    return Accepts(kind, oldData) && !Accepts(kind, newData);
}
inline bool Toggles(SlotData kind, SlotData oldData, SlotData newData) {
    return Accepts(kind, oldData) != Accepts(kind, newData);
}

}  // namespace hamletry
