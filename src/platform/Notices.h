// Local notices. A phone would hand them to its system; here they wait in a file of the data folder.
#pragma once

#include "engine/base/Colour.h"

#include <optional>
#include <string>

namespace saltmarrow {

struct Notice {
    enum class Icon { Bell, Message };

    /// The text is a key of the language files.
    std::string title, text;
    /// Milliseconds of the wall clock.
    std::int64_t dueAt = 0;
    std::int64_t repeatEvery = 0;
    /// Unless it is 0, the notice replaces a pending one with the same id.
    int id = 0;
    std::string channel{};
    Colour colour{};
    Icon icon = Icon::Message;
};

struct NoticeChannel {
    std::string id, name, description;
    int importance = 0;
};

class Notices {
public:
    virtual ~Notices() = default;

    // Only a phone needs these two.
    virtual void requestPermission(std::string_view /*permission*/) {}
    virtual void registerChannel(const NoticeChannel&) {}

    /// Both return false on a failure, which lastError then describes.
    virtual bool schedule(const Notice& notice) = 0;
    virtual bool cancelAll() = 0;
    virtual std::string lastError() const = 0;
    /// One notice whose time has come, for the game itself to show.
    virtual std::optional<Notice> takeDue(std::int64_t now) = 0;
};

/// The running game's notices.
Notices& notices();

} // namespace saltmarrow
