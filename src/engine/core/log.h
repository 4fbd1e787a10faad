#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/core/memory_reserve.h"

namespace hamletry {

/// The debug log. Lines go to the standard error stream and to `OnLineEvent`.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static inline Event<Level, const std::string&> OnLineEvent;
    /// Lines below this level are not printed, though they are still announced.
    static inline Level printFrom = Level::Info;

    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
    }
    /// Never throws: a line that cannot be announced for want of memory is still printed.
    static void Write(Level level, std::string_view line) noexcept;
    /// Tells of an allocation that failed, without allocating. While the memory reserve is spent, what is under way is
    /// being given up, and only the first failure of each shortage is told of, as a warning: the rest follow from it.
    /// Otherwise it is an error.
    static void OutOfMemory() noexcept;
};

/// Runs a callback so that an exception ends only that callback, and is logged as an error. Want of memory is the
/// exception: while the memory reserve is spent it is told of once and what is under way given up, and otherwise it
/// goes on up, since nothing was set aside for it and the program cannot be trusted to go on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::bad_alloc&) {
        if (!MemoryReserve::WasSpent()) throw;
        Log::OutOfMemory();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}

}  // namespace hamletry
