// The app store's review and update flows, and a local store that shows nothing and has no update to give.
#pragma once

#include "platform/Service.h"

namespace saltmarrow {

struct UpdateInfo {
    std::optional<int> daysSinceOffered;
    int priority = 0;
};

class AppStore : public Service {
public:
    virtual void prepareReview(Outcome done) = 0;
    virtual void launchReview(Outcome done) = 0;

    virtual void checkForUpdate(std::function<void(const Failure&, const UpdateInfo&)> done) = 0;
    /// The game goes on while it downloads, and keeps its assets.
    virtual void startFlexibleUpdate(Action done) = 0;
    /// A success restarts the game, so only a failure is reported.
    virtual void completeUpdate(std::function<void(const std::string& error)> failed) = 0;
};

class LocalAppStore final : public AppStore {
public:
    /// For tests.
    struct Script {
        Failure prepareReview, launchReview, checkForUpdate;
        UpdateInfo update;
    };
    Script script;

    void prepareReview(Outcome done) override { later(std::bind(std::move(done), script.prepareReview)); }
    void launchReview(Outcome done) override { later(std::bind(std::move(done), script.launchReview)); }
    void checkForUpdate(std::function<void(const Failure&, const UpdateInfo&)> done) override {
        later(std::bind(std::move(done), script.checkForUpdate, script.update));
    }
    void startFlexibleUpdate(Action done) override { later(std::move(done)); }
    void completeUpdate(std::function<void(const std::string&)> failed) override {
        later(std::bind(std::move(failed), "ErrorUpdateUnavailable"));
    }
};

} // namespace saltmarrow
