/*
 * Turns the remote discount text into one shared list and answers lookups from it. Init has to run
 * first; until then the list is empty and a lookup gives 0. Running Init again rebuilds the list,
 * so elements taken from ActiveOffers must not be held across it. GenerateJson leaves that state
 * alone and writes the same shape that Init reads.
 */
#include "game/customization/CustomizationOffer.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"
#include "game/customization/SkinModel.hpp"
#include "game/modules/RemoteConfig.hpp"

namespace {

struct ActiveDiscounts {
    std::vector<ServerCustomizationItemOffer> offers;
    std::string serverData;
};

ActiveDiscounts& Active() {
    return engine::AppStatic<ActiveDiscounts>::Get();
}

}  // namespace

void CustomizationOffer::Init() {
    ActiveDiscounts& active = Active();
    // Clearing comes before the early returns, so an empty or unreadable text leaves no discounts
    // from an earlier run in force.
    active.offers.clear();
    active.serverData = RemoteConfig::GetString(kRemoteVariable, "");
    if (active.serverData.empty()) return;
    std::string error;
    const std::optional<engine::Json> parsed = engine::ParseJson(active.serverData, &error);
    if (!parsed || !parsed->is_array()) {
        engine::LogError(std::string(kRemoteVariable) + " is not a list of discounts: " + active.serverData +
                         (error.empty() ? "" : " " + error));
        return;
    }
    for (const engine::Json& entry : *parsed) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !entry.contains("discount") || !entry["discount"].is_number_integer()) {
            engine::LogWarning(std::string(kRemoteVariable) + ": an entry is skipped: " + entry.dump());
            continue;
        }
        // Read as 64 bits and clamped before narrowing, so a huge number cannot wrap into a
        // plausible discount: 5000000000 becomes kMaxDiscount and -5 becomes 0.
        const int64_t discount = entry["discount"].get<int64_t>();
        active.offers.push_back({entry["id"].get<std::string>(), static_cast<int32_t>(std::clamp<int64_t>(
                                                                     discount, 0, SkinModel::kMaxDiscount))});
    }
}

// A linear search in list order, so for a repeated id the earlier entry wins.
int32_t CustomizationOffer::GetDiscountItem(const std::string& id) {
    for (const ServerCustomizationItemOffer& offer : Active().offers)
        if (offer.id == id) return offer.discount;
    return 0;
}

const std::vector<ServerCustomizationItemOffer>& CustomizationOffer::ActiveOffers() {
    return Active().offers;
}

const std::string& CustomizationOffer::ServerData() {
    return Active().serverData;
}

std::string CustomizationOffer::GenerateJson(
    const std::vector<OffersCustomizationItem>& itemsForServerGenerator) {
    engine::Json list = engine::Json::array();
    for (const OffersCustomizationItem& item : itemsForServerGenerator)
        list.push_back({{"id", item.id}, {"discount", item.discount}});
    return engine::WriteJson(list);
}
