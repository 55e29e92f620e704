#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/IslandScannerState.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"
#include "game/devices/scanner/ProgressBarSprite.hpp"
#include "game/utils/components/RotateTransform.hpp"

namespace Torvane::Building {

// The island scanner: with charge in its battery it searches for a random time, then waits until
// a player prints the route it found, one charge unit a page. The room's master streams its
// whole state to the other peers.
class IslandScannerBaseBuilding : public PoolingPiece<Enums::BuildItemId::IslandScanner, SBIIslandScanner,
                                                      &SavingDataLists::islandScanners> {
public:
    using IslandScannerState = ::IslandScannerState;
    // Seconds before the search's end from which the detect text replaces the search bar.
    static constexpr float TimeShowDetectIslandText = 5.0f;
    static constexpr float kPrintSeconds = 1.0f;

    engine::Ref<engine::SceneObject> routeSheet;
    engine::Vector3 initRouteSheetPos{0.0f};
    engine::Vector3 printRouteSheetPos{0.0f};
    engine::Ref<RotateTransform> arrowScanner;
    engine::Ref<RotateTransform> radar;
    engine::Ref<engine::SceneObject> screenOff;
    engine::Ref<engine::SceneObject> screenActive;
    engine::Ref<engine::SceneObject> screenWaitPrint;
    engine::Ref<engine::SceneObject> screenLowEnergy;
    bool hasBattery = false;
    engine::Ref<engine::SceneObject> batteryPhantom;
    engine::Ref<engine::SceneObject> battery;
    int32_t batteryCapacity = 0;
    int32_t batterMaxCapacity = 0;
    engine::Ref<ProgressBarSprite> batteryCapacityProgress;
    engine::Ref<ProgressBarSprite> findingIslandProgress;
    engine::Ref<engine::SceneObject> detectIslandText;
    float timerFinderIsland = 0.0f;
    float totalTimeFindIsland = 0.0f;
    float timeForFindIslandMin = 40.0f;
    float timeForFindIslandMax = 90.0f;
    std::vector<IslandScannerState> workingState{IslandScannerState::Activating,
                                                 IslandScannerState::AwaitPrintRoute};
    IslandScannerState currentState = IslandScannerState::Off;
    bool lockInteract = false;  // a print is under way

    bool CanAddBattery() const { return !hasBattery; }
    bool CanTakeBattery() const;
    bool IsWorkingNow() const;
    bool CanToggleSwitch() const { return hasBattery; }
    bool IsShowDetectTextInsteadProgress() const;

    // The battery of the cell data text goes in; with charge left a new search starts.
    void AddBattery(const std::string& data);
    void ClaimBattery();
    SupplyPowerSaveData GetModelBattery() const;
    // The sheet slides out over a second; then one charge is spent, the next search starts (or
    // the energy is low), `endPrintAction` runs and the state is sent.
    void PrintRouteList(std::function<void()> endPrintAction);
    void ToggleSwitch();
    void ChangeState(IslandScannerState newState);
    void SetNewTimeFindIsland();
    void ResetTimeFindIsland();
    void UpdateView();
    void ShowPhantom();
    void HidePhantom();
    void UpdateRemoteBuilding();

    // The six state values from the master; anything else is dropped.
    void RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) override;
    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIIslandScanner& record) override;
    void Update() override;

private:
    void CopyInto(SBIIslandScanner& record) const;
    void ShowSearchProgress();
};

}  // namespace Torvane::Building
