/*
 * Keeps the store's values in one SQLite table and recovers when that file is damaged or cannot be
 * written. `load` tries `open`, which checks and reads the file; on damage it moves the file away,
 * puts the copy in its place and opens again, and if writing is impossible it only reads.
 * `database` is set only while a connection is open, so after a failed `load` it is null, `save`
 * returns false and `refreshCopy` leaves the copy alone. The folder lock is held from construction
 * until the database is closed.
 */
#include "engine/store/SaveFile.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Bad SQL or a missing table gives a null statement, which callers must test before stepping.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

void bindValue(sqlite3_stmt* statement, int place, const Store::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, place, *number);
    if (const auto* number = std::get_if<float>(&value)) sqlite3_bind_double(statement, place, *number);
    // SQLite has to take its own copy of the text: `save` passes its key through a temporary
    // `Value` that is gone before the step.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
}

std::string textOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, so the byte count is that of the UTF-8 form. A NULL
    // column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value valueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
        // The game writes only ints: a number beyond them is damage, and reads as the nearest end.
        using Limits = std::numeric_limits<int>;
        // Clamped in 64 bits before narrowing: 3000000000 reads as 2147483647, where a bare cast
        // would give a negative number.
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return textOf(row, column);
    }
}

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

} // namespace

SaveFile::SaveFile(const fs::path& dataFolder) : file(dataFolder / "save.db"), copy(dataFolder / "save.good.db") {
    std::error_code ignored;
    fs::create_directories(dataFolder, ignored);
    // The lock belongs to this descriptor. Close-on-exec keeps a launched program from holding it
    // after the game ends.
    lock = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere is refused. If the folder cannot be opened or locked for another
    // reason, the game goes on without one.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        throw Error("another Saltmarrow is already running with the data folder {}", dataFolder.string());
    }
}

SaveFile::~SaveFile() {
    // The copy needs the open database, and the lock goes last so that no other game gets in
    // before the file is closed.
    refreshCopy();
    close();
    if (lock >= 0) ::close(lock);
}

void SaveFile::close() {
    // Statements must be finalized by now, or SQLite refuses to close. Closing twice does no harm,
    // since the pointer is already null.
    sqlite3_close(std::exchange(database, nullptr));
}

bool SaveFile::execute(const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns SQLITE_DONE on success and an error code otherwise. A failure midway can leave some
// values filled in.
int SaveFile::readAll(Store::Values& values) {
    values.clear();
    // Stops at the first problem; a sound file gives the single row "ok".
    const Statement check = prepare(database, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    if (textOf(check.get(), 0) != "ok") return SQLITE_CORRUPT;

    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return sqlite3_errcode(database);
    int status = 0;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) values[textOf(rows.get(), 0)] = valueOf(rows.get(), 1);
    return status;
}

SaveFile::Reading SaveFile::open(Store::Values& values) {
    // Without a copy there has never been a good save, so an empty file is a new one and not a truncated one.
    const bool mayBeNew = !isThere(copy);
    // A good save once existed, so a missing file counts as damage and `load` brings back the
    // copy.
    if (!mayBeNew && !isThere(file)) return Reading::Damaged;

    const bool ready =
        sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
        // Nobody else may open it, and saying so spares the log its shared-memory file.
        execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL") &&
        (!mayBeNew || execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
    // With a copy present the table is not created, so a file cut to zero bytes fails here with
    // SQLITE_ERROR for want of `settings`, and counts as damaged.
    const int status = ready ? readAll(values) : sqlite3_errcode(database);
    // SQLite may quietly open a protected file read-only; it would read well but never save.
    if (status == SQLITE_DONE && sqlite3_db_readonly(database, "main") == 0 && execute("PRAGMA journal_mode = WAL"))
        return Reading::Good;

    // Closing would otherwise fold the log into the file and delete it. It is left as found, for
    // `setAside` or a read-only attempt.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    // Other codes, such as a full disk or a denied open, say nothing against the contents, so the
    // file stays where it is.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    return damaged ? Reading::Damaged : Reading::Unwritable;
}

void SaveFile::readWithoutWriting(Store::Values& values) {
    for (const fs::path& source : {file, copy}) {
        // The first way also reads what the log still holds; the second asks nothing of the folder.
        for (const char* mode : {"mode=ro", "immutable=1"}) {
            std::string address = "file:";
            // Each byte but the slash is escaped, a space as %20, so that a "?" or "#" in the path
            // is not taken for URI syntax. Unsigned, because a negative char would not format as
            // two digits.
            for (const unsigned char letter : fs::absolute(source).string())
                address += letter == '/' ? "/" : fmt::format("%{:02x}", letter);
            address += fmt::format("?{}", mode);
            sqlite3_open_v2(address.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            const bool read = readAll(values) == SQLITE_DONE;
            close();
            if (read) return;
        }
    }
    // A failed attempt may have left part of its rows.
    values.clear();
}

bool SaveFile::setAside() {
    std::string aside;
    for (int number = 1; isThere(aside = fmt::format("{}.damaged-{}", file.string(), number));) ++number;
    std::error_code failure;
    // The endings follow the new name, as in save.db.damaged-1-wal, so SQLite can still match the
    // log to its database. A log left behind would be taken for that of the restored file.
    for (const char* ending : {"-wal", "-journal", ""}) {
        if (isThere(file.string() + ending)) fs::rename(file.string() + ending, aside + ending, failure);
        if (failure) return false;
    }
    logWarning("The save could not be read; it has been kept as {}", aside);
    return true;
}

Store::Trouble SaveFile::load(Store::Values& values) {
    auto trouble = Store::Trouble::None;
    Reading reading = open(values);
    if (reading == Reading::Damaged && setAside()) {
        const auto bytes = readFile(copy);
        trouble = bytes ? Store::Trouble::RestoredFromCopy : Store::Trouble::StartedAfresh;
        // With no copy, `open` makes a new file. If the copy cannot be written into place, it is
        // still there for `readWithoutWriting`.
        reading = !bytes || writeFile(file, *bytes) ? open(values) : Reading::Unwritable;
        std::error_code ignored;
        // The copy was bad too. It has to be removed, because `open` creates the table only when
        // no copy exists.
        if (reading == Reading::Damaged && setAside() && fs::remove(copy, ignored)) {
            trouble = Store::Trouble::StartedAfresh;
            reading = open(values);
        }
    }
    if (reading == Reading::Good) {
        // Copied only now, after the check has passed, so a damaged save never replaces the good
        // copy.
        refreshCopy();
        return trouble;
    }
    logWarning("Progress cannot be saved: {} cannot be written", file.string());
    readWithoutWriting(values);
    return Store::Trouble::CannotSave;
}

void SaveFile::refreshCopy() {
    sqlite3_int64 size = 0;
    // The image includes what is still in the log, so the copy stands alone as one file. SQLite
    // allocated it and must free it.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        database ? sqlite3_serialize(database, "main", &size, 0) : nullptr, &sqlite3_free);
    if (bytes && !writeFile(copy, {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)}))
        logWarning("The spare copy of the save, {}, cannot be written", copy.string());
}

bool SaveFile::save(const Store::Values& values, const std::set<std::string, std::less<>>& keys) {
    if (!database || !execute("BEGIN")) return false;
    const Statement put = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    const Statement remove = prepare(database, "DELETE FROM settings WHERE key = ?");
    const auto write = [&](const std::string& key) {
        const auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? remove.get() : put.get();
        bindValue(statement, 1, key);
        if (found != values.end()) bindValue(statement, 2, found->second);
        const bool written = sqlite3_step(statement) == SQLITE_DONE;
        // Lets the same statement be bound again for the next key.
        sqlite3_reset(statement);
        return written;
    };
    if (put && remove && std::ranges::all_of(keys, write) && execute("COMMIT")) return true;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    execute("ROLLBACK");
    return false;
}

} // namespace saltmarrow
