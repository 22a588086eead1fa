// An analytics service, and the local one, which appends each event as a line of JSON to a file in the data folder.
#pragma once

#include "platform/Service.h"

#include <variant>

namespace saltmarrow {

struct AnalyticsEvent {
    using Value = std::variant<std::string, int, double>;

    std::string name;
    /// In order; a name may come twice.
    std::vector<std::pair<std::string, Value>> parameters{};
};

class Analytics : public Service {
public:
    virtual void start(Action done) = 0;
    virtual void logEvent(const AnalyticsEvent& event) = 0;
};

class LocalAnalytics final : public Analytics {
public:
    /// A file that would pass it loses its older half.
    static constexpr std::size_t sizeLimit = 256 * 1024;
    /// All local services share it; each line names its service, after that service's node.
    static std::filesystem::path file();

    void start(Action done) override { later(std::move(done)); }
    void logEvent(const AnalyticsEvent& event) override;

private:
    bool hasFailed = false;
};

} // namespace saltmarrow
