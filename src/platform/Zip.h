// Zip archives in memory. Both directions fail with an Error.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace saltmarrow {

/// The contents of each file, by its name.
using ZipEntries = std::map<std::string, std::string>;

/// Refuses an archive that is damaged, that holds more than `entryLimit` entries or that unpacks to more than
/// `sizeLimit`. The names are as the archive has them.
ZipEntries readZip(std::string_view bytes, std::size_t sizeLimit, std::size_t entryLimit);
/// The same entries always make the same bytes.
std::string writeZip(const ZipEntries& entries);

} // namespace saltmarrow
