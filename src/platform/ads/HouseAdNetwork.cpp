/*
 * Plays the part of a network by putting up house advertisements. `load` ends in `finishLoad`,
 * which shows a view at once but only marks a full-screen format as ready for `show`. Both build
 * the advertisement with `putOnScreen`, whose `report` turns its steps into reports for the
 * listener. Waiting goes through `later`, so callers hear nothing before their call has returned.
 */
#include "platform/ads/HouseAdNetwork.h"

#include "platform/ServiceSettings.h"

namespace saltmarrow {

void HouseAdNetwork::initialize(const AdNetworkSetup& chosen, Action done) {
    logDebug("{}: starting", node().name);
    setup = chosen;
    // `done` is then never called and `isStarted` stays false, so every load fails.
    if (script.neverStarts) return;
    later([this, done = std::move(done)] {
        isStarted = true;
        done();
    });
}

void HouseAdNetwork::openMediationDebugger() {
    for (const auto& [format, request] : requests)
        logInfo("{}: {} {}", node().name, nameOf(format), fills(format) ? "fills" : "does not fill");
}

bool HouseAdNetwork::fills(AdFormat format) const {
    const auto scripted = script.fills.find(format);
    return scripted != script.fills.end() ? scripted->second : serviceFlag(fmt::format("ads/fill/{}", nameOf(format)));
}

AdReport HouseAdNetwork::reportOf(AdStep step, AdFormat format, std::string error) const {
    // Nothing is stored for a load refused before the start, so a missing request must be allowed
    // for.
    const auto request = requests.find(format);
    const std::string unitId = request != requests.end() ? request->second.unitId : "";
    return {step, {"Saltmarrow", unitId, nameOf(format), script.micros, "USD"}, std::move(error)};
}

void HouseAdNetwork::load(const AdRequest& request, AdListener listener) {
    const AdFormat format = request.format;
    // As a real network does, it fills nothing before it has been started, and says so.
    if (!isStarted) {
        logDebug("{}: not started, so not loading {}", node().name, nameOf(format));
        return later([=, this] { listener(reportOf(AdStep::LoadFailed, format, "the network has not been started")); });
    }
    logDebug("{}: loading {}", node().name, nameOf(format));
    requests[format] = request;
    // What was ready can no longer be shown, though an old view stays up until `finishLoad`.
    ready.erase(format);
    later([this, format, listener = std::move(listener)] { finishLoad(format, listener); }, script.secondsToLoad);
}

void HouseAdNetwork::finishLoad(AdFormat format, const AdListener& listener) {
    // Comes before the fill is checked, so a view goes even when nothing replaces it.
    destroy(format);
    if (!fills(format)) return listener(reportOf(AdStep::LoadFailed, format, "no fill"));
    if (isView(format))
        views[format] = putOnScreen(format, listener);
    else
        ready.insert(format);
    // Full-screen formats have no node in `views`, so they get no Paid here; theirs follows in
    // `show`.
    listener(reportOf(AdStep::Loaded, format));
    // Unless the listener has just destroyed it.
    if (views[format]) listener(reportOf(AdStep::Paid, format));
}

void HouseAdNetwork::show(AdFormat format, AdListener listener) {
    // The screen layer is shared, so an advertisement of another network blocks this one too.
    if (script.failsToShow || !isReady(format) || screenLayer->childCount() > 0)
        return later([=, this] { listener(reportOf(AdStep::ShowFailed, format, "it cannot be shown now")); });
    // One load is good for one showing.
    ready.erase(format);
    putOnScreen(format, listener);
    later([=, this] {
        for (const AdStep step : {AdStep::Opened, AdStep::Impression, AdStep::Paid}) listener(reportOf(step, format));
    });
}

Node& HouseAdNetwork::putOnScreen(AdFormat format, const AdListener& listener) {
    auto& ad = (isView(format) ? viewLayer : screenLayer)->addChild(nameOf(format)).add<HouseAd>();
    ad.request = requests.at(format);
    ad.turn = adsShown++;
    // The reward can be held back until after the close. With a delay of 2, a finished video
    // reports nothing yet; closing it sends Closed, then Rewarded 2 seconds later. Closed before
    // its end, it owes nothing. The network does the waiting, as the advertisement's node is gone
    // by then.
    ad.report = [this, format, listener, isRewardOwed = false](AdStep step) mutable {
        const auto send = [&](AdStep sent, double delay) {
            later([listener, report = reportOf(sent, format)] { listener(report); }, delay);
        };
        if (step == AdStep::Rewarded && script.rewardSecondsAfterClose)
            isRewardOwed = true;
        else
            send(step, 0);
        if (step == AdStep::Closed && isRewardOwed) send(AdStep::Rewarded, *script.rewardSecondsAfterClose);
    };
    draw(ad);
    return ad.node();
}

void HouseAdNetwork::destroy(AdFormat format) {
    ready.erase(format);
    // The entry is emptied as well, which is how `finishLoad` sees that a listener has destroyed
    // the view.
    if (const Link<Node> view = std::exchange(views[format], nullptr)) view->hide().destroy();
}

} // namespace saltmarrow
