#include "game/customization/CustomizationOffer.hpp"

#include "engine/core/App.hpp"
#include "engine/serial/Record.hpp"
#include "game/modules/RemoteConfig.hpp"

namespace {

struct ActiveDiscounts {
    std::vector<CustomizationDiscount> discounts;
};

ActiveDiscounts& Active() {
    return engine::AppStatic<ActiveDiscounts>::Get();
}

}  // namespace

void CustomizationOffer::Init() {
    std::vector<CustomizationDiscount>& active = Active().discounts;
    active.clear();
    const std::string text = RemoteConfig::GetString("CustomizationDiscount", "");
    if (text.empty()) return;
    std::string error;
    if (!engine::DeserializeRecord(text, active, &error))
        engine::LogError("CustomizationDiscount is not a list of discounts: " + text + " " + error);
}

const std::vector<CustomizationDiscount>& CustomizationOffer::discounts() {
    return Active().discounts;
}
