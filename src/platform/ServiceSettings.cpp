/*
 * Looks a setting up in two layers of JSON, the data folder's before the game's own, and returns
 * the first value of the wanted type. Both files are read at the first lookup and kept, so a later
 * edit to either goes unseen.
 */
#include "platform/ServiceSettings.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {
using Json = nlohmann::json;

/// The overrides, then the defaults; read on first use.
PerRun<std::vector<Json>> layers;

void addLayer(const std::optional<std::string>& text, std::string_view whose) {
    Json layer = Json::parse(text.value_or("{}"), nullptr, false);
    if (!layer.is_object()) logWarning("Ignoring {} services.json, which cannot be read", whose);
    // A layer is added even for an unreadable file. That keeps the order, and stops the files from
    // being read again at each lookup.
    layers->push_back(layer.is_object() ? std::move(layer) : Json::object());
}

template <class T>
T settingAt(std::string_view path, Json::value_t type) {
    if (layers->empty()) {
        addLayer(readFile(application().dataFolder / "services.json"), "the data folder's");
        addLayer(findTextAsset("data/services.json").value_or(""), "the game's own");
    }
    const Json::json_pointer place(fmt::format("/{}", path));
    for (const Json& layer : *layers) {
        if (!layer.contains(place)) continue;
        // A value of another type does not end the search: text in the overrides where a flag is
        // wanted leaves the default to answer.
        if (layer[place].type() == type) return layer[place].get<T>();
        logWarning("Ignoring the setting {}, which is of the wrong type", path);
    }
    return {};
}
} // namespace

std::string serviceSetting(std::string_view path) {
    return settingAt<std::string>(path, Json::value_t::string);
}

bool serviceFlag(std::string_view path) {
    return settingAt<bool>(path, Json::value_t::boolean);
}

} // namespace saltmarrow
