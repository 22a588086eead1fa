/*
 * Packs and unpacks archives through libzip without touching the disk. Both directions wrap memory
 * in a source and open an archive on it. The smart pointers free each handle when an Error is
 * thrown, and are released by hand where libzip has taken the handle over.
 */
#include "platform/Zip.h"

#include "engine/base/Log.h"

#include <zip.h>

#include <array>
#include <ctime>
#include <memory>
#include <tuple>

namespace saltmarrow {

namespace {
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Chunk = std::array<char, 1 << 16>;

// The bytes are not copied, so they must outlive the source and any archive that reads from it.
Source sourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw Error("it is no zip archive");
    // The archive now has a share in the source too.
    zip_source_keep(source.get());
    return archive;
}

/// Zip keeps local time, so a local date is stored alike in every time zone.
std::time_t fixedDate() {
    std::tm date{};
    date.tm_year = 100;
    date.tm_mday = 1;
    date.tm_isdst = -1;
    return std::mktime(&date);
}
} // namespace

ZipEntries readZip(std::string_view bytes, std::size_t sizeLimit, std::size_t entryLimit) {
    // The temporary source goes at the end of this line; the share taken in `open` keeps it alive
    // for the archive.
    const Archive archive = open(sourceOf(bytes), ZIP_RDONLY | ZIP_CHECKCONS);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    // Empty entries unpack to nothing, yet each would become a file.
    if (count > entryLimit) throw Error("it holds over {} entries", entryLimit);
    ZipEntries entries;
    // Counts across all entries, so the limit holds for the archive as a whole.
    std::size_t unpacked = 0;
    Chunk chunk;
    for (zip_uint64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), i, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), i, 0), zip_fclose);
        if (!name || !file) throw Error("an entry cannot be opened");
        std::string& contents = entries[name];
        // The sizes that an archive states may lie, so what comes out is counted.
        while (const zip_int64_t length = zip_fread(file.get(), chunk.data(), chunk.size())) {
            if (length < 0) throw Error("an entry is damaged");
            unpacked += static_cast<std::size_t>(length);
            // Checked before the append, so the entries together never hold more than `sizeLimit`
            // bytes.
            if (unpacked > sizeLimit) throw Error("it unpacks to over {} bytes", sizeLimit);
            contents.append(chunk.data(), static_cast<std::size_t>(length));
        }
    }
    return entries;
}

std::string writeZip(const ZipEntries& entries) {
    const Source result = sourceOf({});
    Archive archive = open(result, ZIP_TRUNCATE);
    for (const auto& [name, contents] : entries) {
        Source source = sourceOf(contents);
        // The contents are only read at `zip_close`, so `entries` has to stay unchanged until
        // then.
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw Error("{} cannot be packed: {}", name, zip_strerror(archive.get()));
        // A successful add hands the source to the archive, and freeing it here as well would free
        // it twice. After a failed add it is still ours.
        std::ignore = source.release();
        zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), fixedDate(), 0);
    }
    // On failure the archive stays ours, for the message and then for the discard. On success it
    // has been freed, hence the release. `result` survives because of the share taken in `open`.
    if (zip_close(archive.get()) != 0) throw Error("the archive cannot be made: {}", zip_strerror(archive.get()));
    std::ignore = archive.release();

    std::string bytes;
    Chunk chunk;
    zip_source_open(result.get());
    for (zip_int64_t length = 0; (length = zip_source_read(result.get(), chunk.data(), chunk.size())) > 0;)
        bytes.append(chunk.data(), static_cast<std::size_t>(length));
    zip_source_close(result.get());
    return bytes;
}

} // namespace saltmarrow
