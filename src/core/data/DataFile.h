// Reads the JSON files of assets/data, so that whatever is wrong with one is told in a line that names it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string_view>

namespace saltmarrow {

/// Members keep the order they have in the file.
using DataJson = nlohmann::ordered_json;

/// Hands a file such as "dishes.json" to `read`. An Error when it is missing or not JSON, or when `read` throws.
void readDataFile(std::string_view name, const std::function<void(const DataJson&)>& read);

} // namespace saltmarrow
