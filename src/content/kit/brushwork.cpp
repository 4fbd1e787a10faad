#include "content/kit/brushwork.h"

namespace hamletry {

std::shared_ptr<const PatternSet> TownBrushwork() { return nullptr; }

}  // namespace hamletry
