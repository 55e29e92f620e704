/*
 * Applies the fog switch on enabling and again at each settings change, while the fog distances
 * are set once by a routine that waits for the island data. The two are independent, so the range
 * is set even with the fog off.
 */
#include "game/world/sky/FogSettingsListener.hpp"

#include "engine/render/RenderSettings.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/IslandManager.hpp"

namespace {

void SetFog(bool on) {
    engine::RenderSettings::current().fog = on;
}

}  // namespace

void FogSettingsListener::OnEnable() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    // Without a settings manager the fog goes off.
    SetFog(settings && settings->model().fog);
    // Passing `this` as the owner is what lets OnDisable remove the subscription.
    SettingsWindow::FogSettingChanged().Subscribe([](bool on) { SetFog(on); }, this);
}

void FogSettingsListener::OnDisable() {
    SettingsWindow::FogSettingChanged().UnsubscribeOwner(this);
}

void FogSettingsListener::Start() {
    StartRoutine(SetRangeWhenIslandKnown());
}

engine::Routine FogSettingsListener::SetRangeWhenIslandKnown() {
    // The island type decides the range, so it is read only after the data is there.
    co_await engine::WaitUntil([] {
        const IslandManager* islands = IslandManager::Instance();
        return islands && islands->CurrentIslandData;
    });
    const IslandManager* islands = IslandManager::Instance();
    // Both the scene and the type must match; otherwise the range is 15 to 50.
    const bool christmas = islands && LobbyController::IsIslandScene() &&
                           islands->loadedIslandType == IslandRouteListData::IslandType::ChristmasIsland1;
    engine::RenderSettings& render = engine::RenderSettings::current();
    render.fogStartDistance = christmas ? kChristmasFogStart : kFogStart;
    render.fogEndDistance = christmas ? kChristmasFogEnd : kFogEnd;
}
