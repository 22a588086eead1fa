/*
 * Turns the level JSON into a flat list of checked records. The constructor walks levels and
 * sub-levels by position, and the helpers throw an Error at the first fault in a record; that
 * becomes one error line and the walk goes on. shipped() builds the shared table once, logs its
 * error lines and throws if no record was accepted. find() then searches the list.
 */
#include "core/data/LevelTable.h"

#include "core/data/ProductsGame.h"
#include "core/data/UnlockItems.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace saltmarrow {

namespace {

using Json = nlohmann::ordered_json;

constexpr int anyLow = std::numeric_limits<int>::min(), anyHigh = std::numeric_limits<int>::max();
constexpr int lastSideTarget = 3;
/// A buffet draws its orders from between the first and the last.
constexpr std::size_t fewestBuffetOrders = 3;

/// The upper tiers are read by position, and may be arrays or objects.
const Json& firstOf(const Json& sequence, std::string_view wanted) {
    // front() is undefined on an empty container and returns a plain value itself, so both are
    // ruled out first.
    if (!sequence.is_structured() || sequence.empty()) throw Error("{} is missing", wanted);
    return sequence.front();
}

const Json& member(const Json& object, const std::string& name) {
    // find() gives end() on anything but an object, so a value of the wrong kind is also reported
    // as a missing member.
    const auto found = object.find(name);
    if (found == object.end()) throw Error("\"{}\" is missing", name);
    return *found;
}

const Json& arrayMember(const Json& object, const std::string& name) {
    const Json& value = member(object, name);
    if (!value.is_array()) throw Error("\"{}\" is not an array", name);
    return value;
}

int integer(const Json& value, std::string_view name, int low, int high) {
    if (!value.is_number_integer()) throw Error("\"{}\" is not an integer", name);
    // Compared as doubles, which hold each int exactly, because get<int>() would cut a large
    // number down: 4294967297 would become 1 and pass.
    if (value.get<double>() < low || value.get<double>() > high)
        throw Error("\"{}\" is out of range: {}", name, value.dump());
    return value.get<int>();
}

Order readOrder(const Json& customer) {
    if (!customer.is_object()) throw Error("\"Customers\" holds something that is not an object");
    if (customer.size() > maxDishesPerOrder) throw Error("\"Customers\" holds an order of {} dishes", customer.size());
    Order order;
    // Dishes are looked up by name, so their order in the file does not matter but their numbers
    // must have no gap. With "Order 1" and "Order 3" the size is 2, and the missing "Order 2" is
    // an error. An empty object gives an empty order.
    while (order.size() < customer.size()) {
        const std::string name = fmt::format("Order {}", order.size() + 1);
        const Json& dish = member(customer, name);
        if (!dish.is_string() || !ProductsGame::isDish(dish.get<std::string>()))
            throw Error("\"{}\" is not a dish id: {}", name, dish.dump());
        order.push_back(dish.get<std::string>());
    }
    return order;
}

// Leaves keyNumber at 0, because it depends on the whole level; the constructor fills it in.
// Members are read in the order written here, so the first bad one is the one reported.
LevelRecord readRecord(const Json& json, int level, int subLevelIndex) {
    const auto number = [&](const char* name, int low = anyLow, int high = anyHigh) {
        return integer(member(json, name), name, low, high);
    };
    LevelRecord record{.levelNumber = level,
                       .subLevelNumber = subLevelIndex,
                       .targetTime = number("Time"),
                       .targetDishes = number("Dishes"),
                       .targetThumbsUp = number("Thumbs Up"),
                       .targetCoins = number("Coins"),
                       .targetKeys = number("Key", 0, 1),
                       .targetCustomerTime = number("Customer Time"),
                       .sideTarget = number("Side Target Number", 0, lastSideTarget),
                       .gpNumber = number("GP_NO")};
    // Item numbers are positions in the level's unlock list. For an empty list this is -1, so no
    // number is accepted.
    const int lastItem = static_cast<int>(unlockItemsOf(level).size()) - 1;
    for (const Json& item : arrayMember(json, "Unlock Items"))
        record.unlockItemNumbers.push_back(integer(item, "Unlock Items", 0, lastItem));
    for (const Json& customer : arrayMember(json, "Customers")) record.levelDataList.push_back(readOrder(customer));
    record.totalCustomerOfLevel = static_cast<int>(record.levelDataList.size());
    if (isBuffetLevel(level) && record.levelDataList.size() < fewestBuffetOrders)
        throw Error("\"Customers\" of a buffet needs at least {} orders", fewestBuffetOrders);
    return record;
}

} // namespace

LevelTable::LevelTable(std::string_view json) {
    // With exceptions turned off, broken text gives a discarded value, which fails the
    // is_structured() test below.
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_structured() || root.empty() || !root.front().is_structured()) {
        errorLines.emplace_back("GameData is not JSON, or holds no table of levels");
        return;
    }
    for (int level = -1; const Json& subLevels : root.front()) {
        if (++level == 0) continue; // a placeholder, so that each level stands at its own number
        // An index and not a pointer, since push_back() may move the records.
        const std::size_t first = records.size();
        int keyNumber = noKey;
        for (int index = 0; const Json& subLevel : subLevels) {
            try {
                records.push_back(readRecord(firstOf(subLevel, "the record"), level, index));
                if (records.back().targetKeys == 1) keyNumber = index;
            } catch (const Error& problem) {
                errorLines.push_back(fmt::format("GameData, level {}-{}: {}", level, index + 1, problem.what()));
            }
            // Refused records are counted too, so the ones after them keep their own numbers.
            ++index;
        }
        // Only now is the level's last key known. If the sub-levels at index 2 and 5 award one,
        // all records of the level get 5.
        for (LevelRecord& record : std::span(records).subspan(first)) record.keyNumber = keyNumber;
    }
}

const LevelTable& LevelTable::shipped() {
    // If this throws, the static stays unset and the next call tries again.
    static const LevelTable table = [] {
        ProductsGame::dishIds(); // so that a damaged list of dishes is not blamed on every level
        LevelTable read(textAsset("data/GameData.json"));
        if (read.records.empty())
            throw Error("data/GameData.json is damaged: {}",
                        read.errors().empty() ? "it holds no levels" : read.errors().front());
        for (const std::string& line : read.errors()) logError("{}", line);
        return read;
    }();
    return table;
}

// The pointer leads into the table and is good only as long as the table lives. Stored numbers
// start at 0, so find(3, 1) matches subLevelNumber 0 of level 3.
const LevelRecord* LevelTable::find(int level, int subLevel) const {
    const auto found = std::ranges::find_if(records, [&](const LevelRecord& record) {
        return record.levelNumber == level && record.subLevelNumber + 1 == subLevel;
    });
    return found == records.end() ? nullptr : &*found;
}

} // namespace saltmarrow
