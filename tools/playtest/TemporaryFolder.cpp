/*
 * Makes a uniquely named folder and removes it again with its contents.
 */
#include "playtest/TemporaryFolder.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace saltmarrow {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "saltmarrow-XXXXXX").string();
    // mkdtemp writes the unique letters over the X's of this very string.
    if (!mkdtemp(folder.data())) throw Error("no temporary folder can be made");
    return folder;
}

} // namespace

TemporaryFolder::TemporaryFolder() : path(makeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // An error is dropped, since a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}

} // namespace saltmarrow
