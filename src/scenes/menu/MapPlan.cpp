/*
 * Reads the map's layout from Map.json and answers how many stars a level needs. shipped() parses
 * the file through the from_json overloads, checks the number of stones and keeps the result for
 * later calls.
 */
#include "scenes/menu/MapPlan.h"

#include "core/data/DataFile.h"
#include "core/data/Worlds.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

void from_json(const DataJson& json, Vec2& point) {
    point = {json.at(0).get<float>(), json.at(1).get<float>()};
    if (!canvasRect.contains(point)) throw Error("the place {} is off the screen", json.dump());
}

// Scenery skips the screen check that restaurants and stones go through, so a prop may stand
// partly or wholly outside.
void from_json(const DataJson& json, MapPlan::Prop& prop) {
    prop = {json.at(0), {json.at(1).get<float>(), json.at(2).get<float>()}};
}

void from_json(const DataJson& json, MapPlan::Land& land) {
    json.at("restaurant").get_to(land.restaurant);
    json.at("stones").get_to(land.stones);
    json.at("stretches").get_to(land.stretches);
}

const MapPlan& MapPlan::shipped() {
    static const MapPlan plan = [] {
        MapPlan read;
        readDataFile("Map.json", [&](const DataJson& json) {
            json.at("worlds").get_to(read.worlds);
            json.at("starsNeededFromLevel").get_to(read.starsNeededFromLevel);
            json.at("badges").get_to(read.badges);
            std::size_t stones = 0;
            // A land's stones are repeated on each of its stretches: 10 stones on 4 stretches make
            // 40 levels.
            for (const Land& land : read.worlds) stones += land.stones.size() * land.stretches.size();
            if (stones != lastStoryLevel) throw Error("it has {} stones for {} levels", stones, lastStoryLevel);
        });
        return read;
    }();
    return plan;
}

// Takes the entry with the highest key not above `level`. With 21 -> 30 and 41 -> 70, level 20
// needs 0, level 35 needs 30 and level 41 needs 70.
int MapPlan::starsNeededBy(int level) const {
    const auto next = starsNeededFromLevel.upper_bound(level);
    return next == starsNeededFromLevel.begin() ? 0 : std::prev(next)->second;
}

} // namespace saltmarrow
