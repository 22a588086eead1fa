/*
 * Ties one format on one network to the facade's supplier, its Firebase manager and the second
 * analytics service. Loading passes a completed request to the supplier, and the reporting methods
 * pick the Firebase call by isAdmob. What differs by format sits in one table, which reportPaid
 * and track read. Backoff stands apart and only spaces out repeated attempts.
 */
#include "services/ads/AdUnit.h"

#include "services/Tallyvane.h"
#include "services/Tallyvane_ByteBrew.h"

namespace saltmarrow {

namespace {
struct Tracking {
    const char* firstSessionEvent;
    /// The first network does not say which advertisement it showed; without this, the unit's id stands for it.
    const char* admobId;
    void (Tallyvane_ByteBrew::*track)(const std::string&, const std::string&, const std::string&) const;
};

// The row is found by the numeric value of AdFormat, so the rows must keep the order of that enum;
// at throws for a value past the last row. Members may be null, and reportPaid and track test for
// that before use.
const Tracking& trackingOf(AdFormat format) {
    static constexpr std::array<Tracking, 6> byFormat{{
        {"D0_Banner_Imp", "DefaultAdmobBannerID", &Tallyvane_ByteBrew::trackBannerAd},
        {"D0_Banner_Imp", "DefaultAdmobBannerID", &Tallyvane_ByteBrew::trackBannerAd},
        {"D0_OpenAd_Imp", "DefaultAdmobOpenAdID", nullptr},
        {"D0_Inter_Imp", "DefaultAdmobInterID", &Tallyvane_ByteBrew::trackInterAd},
        {"D0_RV_Imp", "DefaultAdmobRVID", &Tallyvane_ByteBrew::trackRVAd},
        {nullptr, nullptr, &Tallyvane_ByteBrew::trackRVAd},
    }};
    return byFormat.at(static_cast<std::size_t>(format));
}

FirebaseManager& firebase() {
    return *tallyvane().firebase;
}
} // namespace

AdNetwork& AdUnit::supplier() const {
    return tallyvane().networks[network];
}

void AdUnit::load(AdListener listener, AdRequest request) const {
    // The request is a copy whose format and id are overwritten here; place, size and extras go
    // through as the caller set them.
    request.format = format;
    request.unitId = tallyvane().unitId(network, format);
    supplier().load(request, std::move(listener));
}

void AdUnit::log(std::string_view admobLine, std::string_view maxLine) const {
    const std::string_view line = isAdmob() ? admobLine : maxLine;
    if (!line.empty()) Tallyvane::log(line);
}

void AdUnit::reportRequest() const {
    isAdmob() ? firebase().logAdmobData(AdStatus::AdRequest, format, {}, nullptr)
              : firebase().logMaxAdData(AdStatus::AdRequest, format, {}, nullptr);
}

void AdUnit::report(AdStatus status, const AdInfo& info) const {
    const std::string placeholder = tallyvane().placeholder(format);
    isAdmob() ? firebase().logAdmobData(status, format, placeholder, &info)
              : firebase().logMaxAdData(status, format, placeholder, &info);
}

void AdUnit::reportPaid(const AdInfo& info) const {
    if (!isAdmob()) firebase().logAdImpression(info);
    const char* counter = trackingOf(format).firstSessionEvent;
    // Session 0 counts as a first session too, and a format without an event name is skipped.
    if (counter && firebase().getSessionNumber() <= 1) Tallyvane::logEvent(counter);
    report(AdStatus::AdPaid, info);
    log({}, "OnAdRevenuePaidEvent done");
}

void AdUnit::track(const AdInfo& info) const {
    const Tracking& tracking = trackingOf(format);
    const std::string id = isAdmob() && tracking.admobId ? tracking.admobId : info.unitId;
    const std::string provider = isAdmob() ? nameOf(network) : info.networkName;
    const Tallyvane_ByteBrew& service = *firebase().byteBrew;
    // A null member leads to trackOpenAd, which takes no location, so the placeholder is not sent.
    tracking.track ? (service.*tracking.track)(tallyvane().placeholder(format), id, provider)
                   : service.trackOpenAd(id, provider);
}

void Backoff::retry(Component& owner, std::function<void()> attempt) {
    constexpr int mostDoublings = 6;
    // The count rises before the shift: the first call waits 1 << 1 = 2, the sixth 1 << 6 = 64,
    // and there min holds it.
    retryAttempt = std::min(retryAttempt + 1, mostDoublings);
    waiting.stop();
    waiting = owner.after(1 << retryAttempt, std::move(attempt));
}

} // namespace saltmarrow
