#pragma once

#include "devtools/figures/modules_shaker.h"

namespace hamletry {

/// Makes an object a townsperson in modules, with the sets 001 to 003 of the packages "AA" and "BB" to wear.
/// It starts as a man in the set 001.
ModulesShaker& AddModularFigure(Object& body);

}  // namespace hamletry
