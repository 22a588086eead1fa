#include "core/data/DataFile.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

void readDataFile(std::string_view name, const std::function<void(const DataJson&)>& read) {
    const std::string asset = fmt::format("data/{}", name);
    const std::string text = textAsset(asset);
    try {
        const DataJson json = DataJson::parse(text);
        if (!json.is_structured() || json.empty()) throw Error("it holds nothing");
        read(json);
    } catch (const DataJson::parse_error& fault) {
        // The parser's own message quotes the file, which may be any bytes at all.
        throw Error("{} is damaged: it stops being JSON at byte {}", asset, fault.byte);
    } catch (const std::exception& fault) {
        throw Error("{} is damaged: {}", asset, fault.what());
    }
}

} // namespace saltmarrow
