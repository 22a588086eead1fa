// Turns folders of scene data into the files that a download server holds.
#pragma once

#include "platform/Zip.h"

#include <filesystem>
#include <vector>

namespace saltmarrow {

/// A "<folder>.zip" for each folder, "manifest.zip" and "list.txt", whose addresses begin with `address`.
/// An Error for a folder that the game would refuse.
ZipEntries packBundles(const std::vector<std::filesystem::path>& folders, std::string address);

} // namespace saltmarrow
