#pragma once

#include <exception>
#include <string>

#include <fmt/core.h>

#include "engine/core/event.h"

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
    static void Write(Level level, const std::string& line);
};

/// Runs a callback so that an exception ends only that callback, and is logged as an error.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}

}  // namespace hamletry
