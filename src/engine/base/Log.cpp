/*
 * Sends each line either to the listener, if one is set, or to stderr through spdlog. The listener
 * lasts for one run, while the verbose flag stays as set.
 */
#include "engine/base/Log.h"

#include "engine/base/PerRun.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace saltmarrow {
namespace {

bool printEverything = false;
PerRun<std::function<void(LogLevel, std::string_view)>> currentListener;

spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("saltmarrow", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%n: %^%l%$: %v");
        // The logger's own default would drop debug lines; writeLog does the filtering instead.
        made.set_level(spdlog::level::debug);
        return made;
    }();
    return logger;
}

} // namespace

void setVerbose(bool verbose) {
    printEverything = verbose;
}

bool isVerbose() {
    return printEverything;
}

void listenToLog(std::function<void(LogLevel, std::string_view)> listener) {
    currentListener = std::move(listener);
}

void writeLog(LogLevel level, std::string_view line) {
    // Comes before the verbosity test, so a listener hears debug and info lines too.
    if (*currentListener) return (*currentListener)(level, line);
    if (level < LogLevel::Warning && !printEverything) return;
    // Indexed by LogLevel, so the order must match that enum.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console().log(levels.at(static_cast<std::size_t>(level)), line);
}

} // namespace saltmarrow
