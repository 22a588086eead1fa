// The offer-data file: copied once from the game's assets to the data folder, and read from there afterwards.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

struct OfferItems {
    std::string key;
    int value = 0;
};

struct DialogBase {
    bool isEnabled = false;
    int OfferId = 0;
    std::string Sku, offerimglink;
    std::vector<OfferItems> Items;
};

class OfferManager : public Component {
public:
    /// Stays empty when the file is missing or damaged.
    DialogBase item_data;
    bool isReady = false;

    void saveData() const;

    void onStart() override;

private:
    void getLatestData();
    std::optional<std::string> LoadAndStorDataToDevice();
    void LoadAchievementsData();
    void parse(const std::optional<std::string>& dataAsJson, std::string_view name);
};

} // namespace saltmarrow
