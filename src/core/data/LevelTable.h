// Reads the level data, "GameData", and checks all of it at once, so that a mistake shows at start-up and not in the
// middle of a level.
#pragma once

#include "core/data/LevelRecord.h"

#include <string_view>

namespace saltmarrow {

class LevelTable {
public:
    /// The `keyNumber` of the records of a level that awards no key.
    static constexpr int noKey = -1;

    explicit LevelTable(std::string_view json);
    /// The table of assets/data/GameData.json, parsed on first use.
    static const LevelTable& shipped();

    /// Null when the sub-level (counted from 1) is absent or was refused.
    const LevelRecord* find(int level, int subLevel) const;
    /// One line for each refused record, naming its level, sub-level and member.
    const std::vector<std::string>& errors() const { return errorLines; }

private:
    std::vector<LevelRecord> records;
    std::vector<std::string> errorLines;
};

} // namespace saltmarrow
