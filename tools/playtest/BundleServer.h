// A download server on the loopback interface, for tests and shots, and the ways to make it misbehave.
#pragma once

#include "playtest/Session.h"

namespace saltmarrow {

class BundleServer {
public:
    /// What happens once half of a file has been sent.
    enum class Halfway { GoOn, Stall, HangUp };

    BundleServer();
    ~BundleServer();

    std::string address(std::string_view file) const;
    /// Packs and serves a bundle for each name, with one scene of that name. Editions differ in their hashes.
    void publish(const std::vector<std::string>& names, int edition = 1);
    /// Empty bytes take the file away.
    void serve(const std::string& file, std::string bytes);
    std::string contentsOf(const std::string& file) const;
    /// Holds for a stalled transfer too.
    void setHalfway(const std::string& file, Halfway behaviour);
    int requestsFor(const std::string& file) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Writes the player's "downloads" settings, which has to come before the map is opened.
void setDownloadSettings(const std::map<std::string, std::string>& settings);
/// Publishes "Regatta", "Funfair" and "Lighthouse", and points all three kinds of download at them.
void offerEveryDownload(BundleServer& server);
/// Steps, however many frames the other threads take, until `done` holds. An Error if it never does.
void awaitDownload(Session& game, const std::function<bool()>& done);

} // namespace saltmarrow
