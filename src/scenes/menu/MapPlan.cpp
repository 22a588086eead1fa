#include "scenes/menu/MapPlan.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

void from_json(const nlohmann::json& json, Vec2& point) {
    point = {json.at(0).get<float>(), json.at(1).get<float>()};
}

void from_json(const nlohmann::json& json, MapPlan::Prop& prop) {
    prop = {json.at(0), {json.at(1).get<float>(), json.at(2).get<float>()}};
}

void from_json(const nlohmann::json& json, MapPlan::Land& land) {
    json.at("restaurant").get_to(land.restaurant);
    json.at("stones").get_to(land.stones);
    json.at("stretches").get_to(land.stretches);
}

const MapPlan& MapPlan::shipped() {
    static const MapPlan plan = [] {
        try {
            const auto json = nlohmann::json::parse(textAsset("data/Map.json"));
            MapPlan read;
            json.at("worlds").get_to(read.worlds);
            json.at("starsNeededFromLevel").get_to(read.starsNeededFromLevel);
            json.at("badges").get_to(read.badges);
            return read;
        } catch (const nlohmann::json::exception& fault) {
            throw Error("Cannot read Map.json: {}", fault.what());
        }
    }();
    return plan;
}

int MapPlan::starsNeededBy(int level) const {
    const auto next = starsNeededFromLevel.upper_bound(level);
    return next == starsNeededFromLevel.begin() ? 0 : std::prev(next)->second;
}

} // namespace saltmarrow
