// The log, and the error that stops the game with one clear line.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace saltmarrow {

/// A cause the game cannot go on from, such as a missing asset. Its text is what the player is told.
struct Error : std::runtime_error {
    template <class... Args>
    explicit Error(fmt::format_string<Args...> text, Args&&... args)
        : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

enum class LogLevel { Debug, Info, Warning, Error };

/// Debug and info lines are printed only when verbose.
void setVerbose(bool verbose);
bool isVerbose();
/// Hands every line to `listener` in place of printing it, until the game ends.
void listenToLog(std::function<void(LogLevel, std::string_view)> listener);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> text, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

} // namespace saltmarrow
