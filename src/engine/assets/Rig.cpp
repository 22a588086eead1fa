/*
 * Reads all rigs from one JSON file on first use and hands out references to them. The rigs share
 * the bones and animations of the document; each brings its own sheet of pictures and may override
 * bone places and tempo. Bones are numbered by their order in the file, and those numbers link
 * parents, bones and motions.
 */
#include "engine/assets/Rig.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {
namespace {

using Json = nlohmann::ordered_json;
using Rigs = std::map<std::string, Rig, std::less<>>;

constexpr const char* rigFile = "data/rigs.json";

/// A rig wears the pictures of its own sheet, and borrows from the common one those that it lacks.
class Wardrobe {
public:
    Wardrobe(std::string ownSheet, std::string commonSheet) : sheets{std::move(ownSheet), std::move(commonSheet)} {}

    Sprite operator[](const std::string& part) const {
        // The own sheet comes first in the array, so its picture wins. A part found in neither
        // gives an empty sprite, not an error.
        for (const std::string& sheet : sheets)
            if (const std::string name = fmt::format("{}/{}", sheet, part); Sprite::exists(name)) return name;
        return {};
    }

private:
    std::array<std::string, 2> sheets;
};

// This position is the bone's number only because ordered_json keeps the order of the file; a
// sorted map would number the bones by name.
int indexOf(const Json& bones, const std::string& name) {
    const auto found = bones.find(name);
    if (found == bones.end()) throw Error("{}: there is no bone '{}'", rigFile, name);
    return static_cast<int>(std::distance(bones.begin(), found));
}

Vec2 pointOf(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

RigAnimation readAnimation(const std::string& name, const Json& source, const Json& bones, const Wardrobe& wardrobe) {
    // There is one motion for each bone of the rig, so a bone that the animation does not mention
    // keeps an empty one.
    RigAnimation animation{name, source.at("seconds"), std::vector<BoneMotion>(bones.size())};
    for (const auto& [bone, tracks] : source.at("bones").items()) {
        BoneMotion& motion = animation.motions[indexOf(bones, bone)];
        // A channel that is left out becomes an empty track.
        const auto track = [&keys = tracks](const char* channel) { return keys.value(channel, std::vector<float>()); };
        motion = {track("x"), track("y"), track("turn"), track("width"), track("height"), {}};
        for (const std::string& part : tracks.value("shows", std::vector<std::string>()))
            motion.sprites.push_back(wardrobe[part]);
    }
    return animation;
}

Rig readRig(const std::string& name, const Json& own, const Json& document) {
    const Json& bones = document.at("bones");
    const Wardrobe wardrobe(name, document.at("commonSheet"));
    Rig rig;
    rig.bounds = {pointOf(document.at("bounds").at(0)), pointOf(document.at("bounds").at(1))};
    const Json places = own.value("at", Json::object());
    for (const auto& [boneName, bone] : bones.items()) {
        // A bone without a parent gets -1. Its place comes from the rig's own "at" if that names
        // the bone, and its picture goes by the bone's name unless "shows" gives another.
        rig.bones.push_back({bone.contains("parent") ? indexOf(bones, bone.at("parent")) : -1,
                             pointOf(places.value(boneName, bone.at("at"))), bone.value("mirrored", false),
                             wardrobe[bone.value("shows", boneName)]});
    }
    for (const auto& [title, source] : document.at("animations").items()) {
        RigAnimation& animation = rig.animations[title] = readAnimation(title, source, bones, wardrobe);
        // A tempo of 2 turns 1.5 s into 0.75 s; the tracks stay as they are.
        animation.length /= own.value("tempo", 1.F);
        // Negated so that NaN, as from 0 / 0, is refused as well.
        if (!(animation.length > 0)) throw Error("{}: '{}' has no length", rigFile, title);
    }
    return rig;
}

Rigs readRigs() try {
    const Json document = Json::parse(textAsset(rigFile));
    Rigs rigs;
    for (const auto& [name, own] : document.at("rigs").items()) rigs[name] = readRig(name, own, document);
    // A parse_error is also a Json::exception, so its handler has to come first to report the
    // byte.
    return rigs;
} catch (const Json::parse_error& error) {
    throw Error("{} is damaged: it stops being JSON at byte {}", rigFile, error.byte);
} catch (const Json::exception& error) {
    throw Error("{} is damaged: {}", rigFile, error.what());
}

} // namespace

const Rig& Rig::named(std::string_view name) {
    // Kept until the program ends, so the references returned stay valid. If reading throws, the
    // next call tries again.
    static const Rigs rigs = readRigs();
    const auto found = rigs.find(name);
    if (found == rigs.end()) throw Error("{}: there is no rig '{}'", rigFile, name);
    return found->second;
}

} // namespace saltmarrow
