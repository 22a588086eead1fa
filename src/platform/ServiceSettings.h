// The settings of outside services: assets/data/services.json, overridden by a services.json in the data folder.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow {

/// The text at a path such as "addresses/privacy"; empty when there is none. An override that is damaged, or is no
/// text, is logged and the default holds.
std::string serviceSetting(std::string_view path);
/// The same for true or false; false when there is none.
bool serviceFlag(std::string_view path);

} // namespace saltmarrow
