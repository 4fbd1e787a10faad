/*
 * Prints a line first and announces it second, so running out of memory costs only the
 * announcement. Any other exception that leaves a handler ends the program, as Write is noexcept.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/memory_reserve.h"

namespace hamletry {

void Log::Write(Level level, std::string_view line) noexcept {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    if (level >= printFrom)
        std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
    try {
        OnLineEvent.Raise(level, std::string(line));
    } catch (const std::bad_alloc&) {
        // Printed is enough when nothing is left to announce it with.
    }
}

void Log::OutOfMemory() noexcept {
    // The spend count last told of: the first spend makes 0 against 1 and warns, and later
    // failures find 1 against 1.
    static std::size_t toldOf = 0;
    if (!MemoryReserve::WasSpent()) return Write(Level::Error, "std::bad_alloc");
    if (std::exchange(toldOf, MemoryReserve::Spends()) == MemoryReserve::Spends()) return;
    Write(Level::Warning, "Memory ran out, and what was under way is given up.");
}

}  // namespace hamletry
