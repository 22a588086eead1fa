/*
 * Turns each event into one line of JSON and appends it to the log file. Before a write, makeRoom
 * shortens a file that would grow too long. The first failure sets hasFailed, after which this
 * service drops its events without another try or warning.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {
using Json = nlohmann::ordered_json;

std::string lineOf(const AnalyticsEvent& event, const std::string& service) {
    Json parameters = Json::array();
    // Pairs in an array, unlike the keys of an object, keep a name that comes twice.
    for (const auto& [name, value] : event.parameters)
        parameters.push_back(Json::array({name, std::visit([](const auto& held) { return Json(held); }, value)}));
    const Json line{{"at", gameClock().wallMilliseconds()},
                    {"service", service},
                    {"event", event.name},
                    {"parameters", std::move(parameters)}};
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool makeRoom(const std::filesystem::path& file, std::size_t bytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // A missing file needs no room. Otherwise, 262000 bytes plus a line of 200 pass the limit of
    // 262144, so the older part goes.
    if (missing || size + bytes <= LocalAnalytics::sizeLimit) return true;
    const std::string lines = readFile(file).value_or("");
    // The search starts half the limit before the end, and the cut falls after the next line
    // break, so the file still begins with a whole line.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), LocalAnalytics::sizeLimit / 2));
    return writeFile(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}
} // namespace

std::filesystem::path LocalAnalytics::file() {
    return application().dataFolder / "analytics.jsonl";
}

void LocalAnalytics::logEvent(const AnalyticsEvent& event) {
    if (hasFailed) return;
    const std::string line = lineOf(event, node().name);
    hasFailed = !makeRoom(file(), line.size()) || !(std::ofstream(file(), std::ios::app) << line << std::flush);
    if (hasFailed) logWarning("No more events go to {}, which cannot be written", file().string());
}

} // namespace saltmarrow
