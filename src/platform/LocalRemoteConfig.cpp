/*
 * Keeps settings in three layers: defaults, the values last fetched, and the active ones, which
 * find consults before the defaults. A fetch fills just the middle layer, from the cache or a
 * download, and activate makes it count. Failed fetches are logged and still call done, so a
 * caller learns that the fetch has ended, not how. Good answers are cached as raw text and parsed
 * again when read.
 */
#include "platform/LocalRemoteConfig.h"

#include "platform/HttpFetch.h"
#include "platform/ServiceSettings.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {
using Json = nlohmann::json;

/// The address is empty when the settings name no source.
HttpRequest sourceOfSettings() {
    HttpRequest request{.address = serviceSetting("remoteSettings/address"), .sizeLimit = LocalRemoteConfig::sizeLimit};
    const std::string file = serviceSetting("remoteSettings/file");
    // An address in the settings wins over a file.
    if (request.address.empty() && !file.empty()) {
        // A relative file is taken from the data folder, while an absolute one replaces that
        // folder, as the "/" of paths works.
        const std::filesystem::path path = std::filesystem::absolute(application().dataFolder / file);
        // relative_path() drops the root, whose slash is already the third one in the prefix.
        request.address = "file:///" + escapeUrl(path.relative_path().string());
        request.mayBeFile = true;
    }
    return request;
}

std::optional<RemoteValueMap> parseAnswer(std::string_view text) {
    // With exceptions off, malformed or empty text gives a discarded value, which is no object and
    // so ends as nullopt. A valid "{}" gives an empty map instead, which counts as a good answer.
    const Json answer = Json::parse(text, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    RemoteValueMap values;
    for (const auto& [key, value] : answer.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max())
            values[key] = value.get<double>();
        else
            logWarning("Ignoring the remote setting {}, which has no usable value", key);
    }
    return values;
}

/// The last good answer, with its moment and a digest of its address, since the address itself may hold a key.
struct Cache {
    // A default Cache never counts as an answer, since its empty text does not parse. A digest
    // that does not match has the same effect and merely leads to a new fetch.
    std::size_t source = 0;
    std::int64_t fetchedAt = 0;
    std::string answer;

    static std::filesystem::path file() { return application().dataFolder / "remote-settings.cache"; }
    static std::size_t digestOf(const std::string& address) { return std::hash<std::string>()(address); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cache, source, fetchedAt, answer)

Cache readCache() {
    try {
        if (const auto text = readFile(Cache::file())) return Json::parse(*text).get<Cache>();
    } catch (const Json::exception&) {
        // Catches text that is not JSON as well as JSON without the expected fields.
        logWarning("Ignoring the cached remote settings, which are damaged");
    }
    return {};
}
} // namespace

void LocalRemoteConfig::checkDependencies(Outcome done) {
    later([this, done = std::move(done)] { done(script.dependencies); });
}

void LocalRemoteConfig::setDefaults(RemoteValueMap values, Action done) {
    defaults = std::move(values);
    later(std::move(done));
}

void LocalRemoteConfig::fetch(double cacheSeconds, Action done) {
    const HttpRequest request = sourceOfSettings();
    if (request.address.empty()) return later(std::move(done));

    const Cache cache = readCache();
    const auto cached = cache.source == Cache::digestOf(request.address) ? parseAnswer(cache.answer) : std::nullopt;
    // Even an outdated answer is taken over, so that it stands in when the player is offline or
    // the download fails.
    if (cached) fetched = *cached;
    const double age =
        (static_cast<double>(gameClock().wallMilliseconds()) - static_cast<double>(cache.fetchedAt)) / 1000;
    // An answer 1800 seconds old is fresh for a cacheSeconds of 3600. A negative age means that
    // the clock was set back, and a cacheSeconds of 0 always asks again.
    const bool isFresh = cached && age >= 0 && age < cacheSeconds;
    // A file can be read offline, a web address cannot.
    if (isFresh || !(application().isOnline || request.mayBeFile)) return later(std::move(done));
    run(download(request, std::move(done)));
}

// The request is taken by value because the routine runs on after fetch has returned.
Routine LocalRemoteConfig::download(HttpRequest request, Action done) {
    const HttpFetch transfer(request);
    const double deadline = gameClock().realSeconds() + secondsOfPatience;
    // Waits at least one frame, so done is not called before fetch could return.
    do co_await nextFrame();
    while (!transfer.isDone() && gameClock().realSeconds() < deadline);

    // Must be asked first: an unfinished transfer has an empty error too and would pass for a
    // success. Leaving the routine then destroys the transfer, which cancels it.
    if (!transfer.isDone()) {
        logWarning("No remote settings: the answer did not come in time");
    } else if (!transfer.error().empty()) {
        logWarning("No remote settings: {}", transfer.error());
    } else if (auto values = parseAnswer(transfer.body())) {
        fetched = std::move(*values);
        const Cache cache{Cache::digestOf(request.address), gameClock().wallMilliseconds(),
                          std::string(transfer.body())};
        if (!writeFile(Cache::file(), Json(cache).dump(-1, ' ', false, Json::error_handler_t::replace)))
            logWarning("The remote settings cannot be cached");
    } else {
        logWarning("No remote settings: the answer is not a JSON object");
    }
    done();
}

void LocalRemoteConfig::activate(Outcome done) {
    // Replaces the whole layer, so a setting that the new answer lacks goes back to its default. A
    // scripted failure keeps the old layer.
    if (!script.activation) active = fetched;
    for (const auto& [key, usual] : defaults) {
        // find cannot return null here, as each key comes from defaults. A text where the default
        // holds a number is erased, which brings the default back; keys without a default are not
        // checked.
        if (find(key)->index() == usual.index()) continue;
        logWarning("Ignoring the remote setting {}, which is of the wrong type", key);
        active.erase(key);
    }
    later([this, done = std::move(done)] { done(script.activation); });
}

// The pointer leads into one of the maps, so it must not be kept across setDefaults or activate.
const RemoteValue* LocalRemoteConfig::find(std::string_view key) const {
    for (const RemoteValueMap* layer : {&active, &defaults})
        if (const auto found = layer->find(key); found != layer->end()) return &found->second;
    return nullptr;
}

} // namespace saltmarrow
