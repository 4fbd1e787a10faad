#include "engine/core/log.h"

#include <cstdio>

namespace hamletry {

void Log::Write(Level level, const std::string& line) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    if (level >= printFrom) std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], line.c_str());
    OnLineEvent.Raise(level, line);
}

}  // namespace hamletry
