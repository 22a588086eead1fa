// Remote settings as one JSON object, from the address or the file that the settings name.
#pragma once

#include "platform/RemoteConfig.h"

namespace saltmarrow {

struct HttpRequest;

class LocalRemoteConfig final : public RemoteConfig {
public:
    static constexpr double secondsOfPatience = 6;
    static constexpr std::size_t sizeLimit = 64 * 1024;

    /// For tests.
    struct Script {
        Failure dependencies, activation;
    };
    Script script;

    void checkDependencies(Outcome done) override;
    void setDefaults(RemoteValueMap values, Action done) override;
    void fetch(double cacheSeconds, Action done) override;
    void activate(Outcome done) override;

private:
    const RemoteValue* find(std::string_view key) const override;
    Routine download(HttpRequest request, Action done);

    RemoteValueMap defaults, fetched, active;
};

} // namespace saltmarrow
