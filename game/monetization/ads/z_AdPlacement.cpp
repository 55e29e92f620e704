/*
 * Keeps one shared placement per name for the running app and reads a placement's remaining wait
 * from the ad manager.
 */
#include "game/monetization/ads/z_AdPlacement.hpp"

#include <map>

#include "engine/core/App.hpp"
#include "game/monetization/z_AdManager.hpp"

namespace {

struct PlacementAssets {
    std::map<std::string, std::shared_ptr<z_AdPlacement>, std::less<>> byName;
};

}  // namespace

float z_AdPlacement::timeLeft() const {
    z_AdManager* ads = z_AdManager::Instance();
    return ads ? ads->GetTimeout(*this).timeLeft() : 0.0f;
}

std::shared_ptr<z_AdPlacement> z_AdPlacement::Asset(const std::string& name,
                                                    const std::function<void(z_AdPlacement&)>& author) {
    auto& assets = engine::AppStatic<PlacementAssets>::Get().byName;
    if (const auto found = assets.find(name); found != assets.end()) return found->second;
    auto placement = std::make_shared<z_AdPlacement>();
    placement->name = name;
    // Runs before the placement is stored, so a throwing `author` leaves the name free; for a name
    // already stored it is not called at all.
    if (author) author(*placement);
    assets.emplace(name, placement);
    return placement;
}
