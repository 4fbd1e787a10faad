#pragma once

#include <string>

namespace hamletry {

/// Marks a field for which an inspector is to draw a button that calls the named method.
struct ButtonAttribute {
    std::string MethodName;
};

}  // namespace hamletry
