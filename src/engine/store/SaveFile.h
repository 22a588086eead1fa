// The save on disk: an SQLite database with a write-ahead log, a copy of its last good state, and a lock.
#pragma once

#include "engine/store/Store.h"

struct sqlite3;

namespace saltmarrow {

class SaveFile {
public:
    /// An Error when another game holds the folder.
    explicit SaveFile(const std::filesystem::path& dataFolder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;

    /// Reads everything. A damaged save is set aside under another name, and the copy takes its place.
    Store::Trouble load(Store::Values& values);
    /// Writes those keys, or removes the ones that `values` lacks: all of them or none.
    bool save(const Store::Values& values, const std::set<std::string, std::less<>>& keys);

private:
    enum class Reading { Good, Damaged, Unwritable };

    Reading open(Store::Values& values);
    int readAll(Store::Values& values);
    void readWithoutWriting(Store::Values& values);
    void close();
    bool execute(const char* sql);
    bool setAside();
    void refreshCopy();

    std::filesystem::path file, copy;
    sqlite3* database = nullptr;
    int lock = -1;
};

} // namespace saltmarrow
