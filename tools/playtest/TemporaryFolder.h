// An empty folder that is removed, with all that is in it, when this object goes.
#pragma once

#include <filesystem>

namespace saltmarrow {

struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

} // namespace saltmarrow
