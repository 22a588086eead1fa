/*
 * Keeps the pending notices in memory and writes the whole list to notices.json after each change.
 * The file is read once, when `notices()` makes the object on first use. `takeDue` hands out one
 * notice per call, the first due in list order, so several that are due need several calls.
 */
#include "platform/Notices.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

// Field names are the keys in the file, and reading throws when one is missing. A file from before
// a field was added or renamed is therefore ignored whole.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Colour, r, g, b, a)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notice, title, text, dueAt, repeatEvery, id, channel, colour, icon)

namespace {
class LocalNotices final : public Notices {
public:
    LocalNotices() {
        try {
            if (const auto text = readFile(file)) nlohmann::json::parse(*text).get_to(pending);
        } catch (const nlohmann::json::exception& fault) {
            logWarning("Ignoring {}: {}", file.string(), fault.what());
        }
    }

    bool schedule(const Notice& notice) override {
        std::erase_if(pending, [&](const Notice& old) { return notice.id != 0 && old.id == notice.id; });
        pending.push_back(notice);
        return save();
    }

    bool cancelAll() override {
        pending.clear();
        return save();
    }

    std::string lastError() const override { return fmt::format("cannot write {}", file.string()); }

    std::optional<Notice> takeDue(std::int64_t now) override {
        const auto due = std::ranges::find_if(pending, [now](const Notice& notice) { return notice.dueAt <= now; });
        if (due == pending.end()) return std::nullopt;
        // Copied first, because the erase below ends `due`, and the caller gets the old time.
        const Notice taken = *due;
        // Skips the repeats that were missed: due at 1000, every 500, taken at 2300 gives 1000 +
        // (1300 / 500 + 1) * 500 = 2500, which is later than now.
        if (due->repeatEvery > 0)
            due->dueAt += ((now - due->dueAt) / due->repeatEvery + 1) * due->repeatEvery;
        else
            pending.erase(due);
        save();
        return taken;
    }

private:
    bool save() const { return writeFile(file, nlohmann::json(pending).dump()); }

    std::filesystem::path file = application().dataFolder / "notices.json";
    std::vector<Notice> pending;
};

PerRun<std::shared_ptr<Notices>> running;
} // namespace

Notices& notices() {
    if (!*running) running = std::make_shared<LocalNotices>();
    return **running;
}

} // namespace saltmarrow
