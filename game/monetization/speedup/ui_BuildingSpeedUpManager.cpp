/*
 * Puts badges over busy devices near the local player's first-person camera and takes them away
 * again. `Update` runs two passes, each on its own wait: `FadeInBuildings` adds badges,
 * `FadeOutBuildings` removes them. They share `visibleBuildings`, the devices already handled,
 * which stops a second badge for the same device, and `uiItems`, the badges themselves. The
 * fade-out pass brings the two back in step, so a change to one must be matched in the other.
 */
#include "game/monetization/speedup/ui_BuildingSpeedUpManager.hpp"

#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/speedup/ui_OnScreenIndicator.hpp"
#include "game/player/Player.hpp"

namespace {

// Where the local player looks from: its first-person camera.
std::optional<engine::Vector3> ReferencePoint() {
    const Player* player = Player::Instance();
    if (!player || !player->cameraControll || !player->cameraControll->fpsVirtualCamera) return std::nullopt;
    return player->cameraControll->fpsVirtualCamera->transform().position();
}

bool IsBusy(const z_BaseBuildingSpeedUp& building) {
    return building.CanSpeedUp() || building.CanCollect();
}

bool Playing(const Torvane::GameManager& game) {
    return !game.IsIsland && game.InGame();
}

// Counts a loop's wait down; true when it has run out, and it starts again.
bool WaitOver(float& wait, float delay) {
    // The overshoot is dropped, not carried over: with a delay of 0.2 and frames of 0.15 s the
    // wait goes 0.2, 0.05, -0.1 and fires on the second frame. A wait that starts at 0 fires on
    // the first call.
    wait -= engine::App::Current().time().deltaTime();
    if (wait > 0.0f) return false;
    wait = delay;
    return true;
}

}  // namespace

void ui_BuildingSpeedUpManager::Start() {
    if (RemoteConfig::GetBool(kFeatureVariable, false)) return;
    gameObject().SetActive(false);
}

void ui_BuildingSpeedUpManager::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // `WaitOver` stands first so that the wait counts down even while nobody plays. The fade-out
    // below does not ask for `Playing`, because leaving play is one of its reasons to remove
    // badges.
    if (WaitOver(fadeInWait_, delayBetweenUpdates) && game && Playing(*game)) FadeInBuildings();
    if (WaitOver(fadeOutWait_, delayBetweenUpdates) && game) FadeOutBuildings();
}

void ui_BuildingSpeedUpManager::FadeInBuildings() {
    const std::optional<engine::Vector3> from = ReferencePoint();
    if (!from) return;
    for (z_BaseBuildingSpeedUp* building : z_BaseBuildingSpeedUp::Registered()) {
        if (visibleBuildings.contains(building) || !IsBusy(*building)) continue;
        // The fade-in distance is smaller than the fade-out one, so a badge does not flicker at
        // the edge. With 3 and 4, a device 3.5 away keeps its badge but gets no new one.
        if (glm::distance(building->transform().position(), *from) >= distanceToFadeIn) continue;
        // If no badge can be made, this entry stays until the next fade-out pass drops it, and a
        // later fade-in tries again.
        visibleBuildings.insert(building);
        CreateBuildingUi(*building);
    }
}

void ui_BuildingSpeedUpManager::CreateBuildingUi(z_BaseBuildingSpeedUp& building) {
    engine::SceneObject* object = engine::App::Current().templates().Instantiate(badgeTemplate, uiRoot.get());
    ui_SpeedUpBuilding* badge = object ? object->GetComponent<ui_SpeedUpBuilding>() : nullptr;
    if (!badge) {
        engine::LogError("The speed-up badge template " + badgeTemplate + " has no badge");
        if (object) engine::Destroy(*object);
        return;
    }
    // The object goes off while it is filled in, because the badge's `OnEnable` subscribes only to
    // a `building` already set. The indicator's `OnDisable` clears its `target`, so the target
    // must be set after this line.
    object->SetActive(false);
    badge->building = building;
    if (ui_OnScreenIndicator* indicator = object->GetComponent<ui_OnScreenIndicator>())
        indicator->target = building.transform();
    object->SetActive(true);
    uiItems.emplace_back(*badge);
}

void ui_BuildingSpeedUpManager::FadeOutBuildings() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const std::optional<engine::Vector3> from = ReferencePoint();
    // Runs from the back, so erasing entry `i` does not shift the entries still to be looked at.
    for (size_t i = uiItems.size(); i-- > 0;) {
        // A copy, since the entry is erased below while the badge is still needed.
        const engine::Ref<ui_SpeedUpBuilding> badge = uiItems[i];
        z_BaseBuildingSpeedUp* building = badge ? badge->building.get() : nullptr;
        const bool keep = badge && building && game && Playing(*game) && IsBusy(*building) && from &&
                          glm::distance(building->transform().position(), *from) <= distanceToFadeOut;
        if (keep) continue;
        if (building) visibleBuildings.erase(building);
        uiItems.erase(uiItems.begin() + static_cast<std::ptrdiff_t>(i));
        if (badge) {
            badge->gameObject().SetActive(false);
            engine::Destroy(badge->gameObject());
        }
    }
    // Badges of destroyed devices leave their entries behind.
    std::erase_if(visibleBuildings, [this](const z_BaseBuildingSpeedUp* listed) {
        // `listed` may point to a device that is gone, so its address is compared and it must not
        // be dereferenced.
        for (const engine::Ref<ui_SpeedUpBuilding>& badge : uiItems)
            if (badge && badge->building.get() == listed) return false;
        return true;
    });
}
