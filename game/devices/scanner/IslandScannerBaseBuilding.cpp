/*
 * Runs the island scanner as a state machine over a battery charge and a search timer. AddBattery
 * with charge starts a search, Update counts it up to AwaitPrintRoute, and PrintRouteList spends
 * one charge and goes back to searching or to NotEnergy. UpdateView draws the screens from these
 * fields and also clears the search times outside Activating, so new times last only together with
 * that state. UpdateRemoteBuilding and RPC_Update carry the state between peers, while CopyInto
 * and Load carry it to and from the record.
 */
#include "game/devices/scanner/IslandScannerBaseBuilding.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/devices/thunder/BatteryData.hpp"
#include "game/devices/thunder/MasterPieceState.hpp"
#include "game/devices/use/DeviceUse.hpp"

namespace Torvane::Building {
namespace {

void SetSpinning(const engine::Ref<RotateTransform>& part, bool spinning) {
    if (!part) return;
    if (spinning)
        part->StartRotate();
    else
        part->StopRotate();
}

// Guards the cast from a network integer to the enum. It takes Off as the lowest value and
// AwaitPrintRoute as the highest, so a state added outside that span would be refused as
// malformed.
bool KnownState(int32_t state) {
    return state >= static_cast<int32_t>(IslandScannerState::Off) &&
           state <= static_cast<int32_t>(IslandScannerState::AwaitPrintRoute);
}

}  // namespace

// A battery cannot be taken during a search or while a route waits for printing, so the charge
// that PrintRouteList will spend stays in place.
bool IslandScannerBaseBuilding::CanTakeBattery() const {
    return hasBattery &&
           (currentState == IslandScannerState::Off || currentState == IslandScannerState::NotEnergy);
}

bool IslandScannerBaseBuilding::IsWorkingNow() const {
    return std::find(workingState.begin(), workingState.end(), currentState) != workingState.end();
}

bool IslandScannerBaseBuilding::IsShowDetectTextInsteadProgress() const {
    // With a total of 60 s this turns true at 55 s.
    return timerFinderIsland >= totalTimeFindIsland - TimeShowDetectIslandText;
}

void IslandScannerBaseBuilding::AddBattery(const std::string& data) {
    hasBattery = true;
    HidePhantom();
    const SupplyPowerSaveData model = BatteryData::Read(data);
    batteryCapacity = model.batteryCapacity;
    batterMaxCapacity = model.batteryMaxCapacity;
    if (batteryCapacity > 0) {
        // Times are drawn before the state changes, because ChangeState refreshes the view and the
        // view compares the timer with the total.
        SetNewTimeFindIsland();
        ChangeState(IslandScannerState::Activating);
    } else {
        ChangeState(IslandScannerState::NotEnergy);
    }
    // ChangeState skips the view when the state stays the same, so this call makes sure that the
    // new battery and its charge are drawn.
    UpdateView();
    UpdateRemoteBuilding();
}

void IslandScannerBaseBuilding::ClaimBattery() {
    hasBattery = false;
    batteryCapacity = 0;
    batterMaxCapacity = 0;
    // Does nothing for a scanner that is already Off, hence the separate refresh that follows.
    ChangeState(IslandScannerState::Off);
    UpdateView();
    UpdateRemoteBuilding();
}

SupplyPowerSaveData IslandScannerBaseBuilding::GetModelBattery() const {
    return SupplyPowerSaveData{batteryCapacity, batterMaxCapacity};
}

void IslandScannerBaseBuilding::PrintRouteList(std::function<void()> endPrintAction) {
    DeviceUse::SetShown(routeSheet, true);
    if (!routeSheet) {
        // With nothing to slide the end action runs right away; the scanner's interaction object
        // relies on it to release lockInteract.
        if (endPrintAction) endPrintAction();
        return;
    }
    engine::Transform& sheet = routeSheet->transform();
    const engine::Ref<IslandScannerBaseBuilding> self = *this;
    engine::DOLocalMove(sheet, printRouteSheetPos, kPrintSeconds)
        .OnStart([self] {
            if (self && self->routeSheet)
                self->routeSheet->transform().SetLocalPosition(self->initRouteSheetPos);
        })
        .OnComplete([self, endPrintAction = std::move(endPrintAction)] {
            if (!self) return;
            // Times are set while the state is still AwaitPrintRoute. If charge remains,
            // Activating uses them; if not, the change to NotEnergy zeroes them again through
            // UpdateView. A charge of 2 becomes 1 and the search goes on, a charge of 1 becomes 0
            // and it stops.
            self->SetNewTimeFindIsland();
            if (self->routeSheet) self->routeSheet->transform().SetLocalPosition(self->initRouteSheetPos);
            DeviceUse::SetShown(self->routeSheet, false);
            self->batteryCapacity = std::max(self->batteryCapacity - 1, 0);
            self->ChangeState(self->batteryCapacity < 1 ? IslandScannerState::NotEnergy
                                                        : IslandScannerState::Activating);
            // Runs after charge and state have their new values, as the interaction object's end
            // action unlocks the scanner and refreshes the save records.
            if (endPrintAction) endPrintAction();
            self->UpdateRemoteBuilding();
        });
}

void IslandScannerBaseBuilding::ToggleSwitch() {
    if (currentState == IslandScannerState::Off)
        currentState = IslandScannerState::Activating;
    else if (IsWorkingNow())
        currentState = IslandScannerState::Off;
    UpdateView();
}

void IslandScannerBaseBuilding::ChangeState(IslandScannerState newState) {
    // Code that assigns currentState directly bypasses this test and has to call UpdateView
    // itself.
    if (newState == currentState) return;
    currentState = newState;
    UpdateView();
}

void IslandScannerBaseBuilding::SetNewTimeFindIsland() {
    totalTimeFindIsland = engine::App::Current().random().Range(timeForFindIslandMin, timeForFindIslandMax);
    timerFinderIsland = 0.0f;
}

void IslandScannerBaseBuilding::ResetTimeFindIsland() {
    totalTimeFindIsland = 0.0f;
    timerFinderIsland = 0.0f;
}

void IslandScannerBaseBuilding::UpdateView() {
    DeviceUse::SetShown(battery, hasBattery);
    // The casts keep the fraction, so 3 of 4 gives 0.75, and a maximum below 1 shows an empty bar
    // instead of dividing by zero.
    if (batteryCapacityProgress)
        batteryCapacityProgress->UpdateView(batterMaxCapacity < 1
                                                ? 0.0f
                                                : static_cast<float>(batteryCapacity) /
                                                      static_cast<float>(batterMaxCapacity));
    const bool searching = currentState == IslandScannerState::Activating;
    if (arrowScanner) {
        arrowScanner->gameObject().SetActive(searching);
        SetSpinning(arrowScanner, searching);
    }
    if (searching) {
        const bool detected = IsShowDetectTextInsteadProgress();
        DeviceUse::SetShown(detectIslandText, detected);
        if (findingIslandProgress) findingIslandProgress->gameObject().SetActive(!detected);
    } else {
        DeviceUse::SetShown(detectIslandText, false);
        if (findingIslandProgress) findingIslandProgress->gameObject().SetActive(false);
    }
    DeviceUse::SetShown(screenOff, currentState == IslandScannerState::Off);
    DeviceUse::SetShown(screenLowEnergy, currentState == IslandScannerState::NotEnergy);
    DeviceUse::SetShown(screenActive, searching);
    DeviceUse::SetShown(screenWaitPrint, currentState == IslandScannerState::AwaitPrintRoute);
    SetSpinning(radar, searching);
    // AwaitPrintRoute is left out so that a refresh during the print slide does not hide the
    // moving sheet.
    if (currentState != IslandScannerState::AwaitPrintRoute) DeviceUse::SetShown(routeSheet, false);
    // This changes state, not just display: leaving the search wipes both times, so callers need
    // not do it.
    if (currentState != IslandScannerState::Activating) ResetTimeFindIsland();
}

void IslandScannerBaseBuilding::ShowPhantom() {
    DeviceUse::SetShown(batteryPhantom, true);
}

void IslandScannerBaseBuilding::HidePhantom() {
    DeviceUse::SetShown(batteryPhantom, false);
}

void IslandScannerBaseBuilding::UpdateRemoteBuilding() {
    // Order and types must match the tuple read in RPC_Update: two floats, the state as an
    // integer, two charge integers, then the battery flag.
    MasterPieceState::Send(*this,
                           {totalTimeFindIsland, timerFinderIsland, engine::NetValue::FromEnum(currentState),
                            batteryCapacity, batterMaxCapacity, hasBattery});
}

void IslandScannerBaseBuilding::RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) {
    if (!MasterPieceState::FromMaster(*this, info)) return;
    const auto state = MasterPieceState::Read<float, float, int32_t, int32_t, int32_t, bool>(data);
    // Both tests come before the first assignment, so a refused message leaves the scanner's
    // fields unchanged.
    if (!state || !KnownState(std::get<2>(*state))) return MasterPieceState::WarnMalformed(*this, data);
    int32_t stateValue = 0;
    std::tie(totalTimeFindIsland, timerFinderIsland, stateValue, batteryCapacity, batterMaxCapacity,
             hasBattery) = *state;
    currentState = static_cast<IslandScannerState>(stateValue);
    UpdateView();
}

void IslandScannerBaseBuilding::OnBuildHammer() {
    // Cleared before the base's step, so that whatever it reads from this piece is already the
    // empty, switched-off scanner.
    hasBattery = false;
    batteryCapacity = 0;
    batterMaxCapacity = 0;
    currentState = IslandScannerState::Off;
    lockInteract = false;
    ResetTimeFindIsland();
    PoolingPiece::OnBuildHammer();
    UpdateView();
}

void IslandScannerBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type changes none of these fields. The refresh below runs either way and
    // keeps loaded times only for a search in progress.
    if (const auto* own = dynamic_cast<const SBIIslandScanner*>(&record)) {
        hasBattery = own->hasBattery;
        batteryCapacity = own->batteryCapacity;
        batterMaxCapacity = own->batteryMaxCapacity;
        totalTimeFindIsland = own->totalTimeFindIsland;
        timerFinderIsland = own->timerFinderIsland;
        currentState = own->currentState;
    }
    HidePhantom();
    UpdateView();
}

void IslandScannerBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIIslandScanner*>(&record)) CopyInto(*own);
}

void IslandScannerBaseBuilding::FillOwnFields(SBIIslandScanner& record) {
    CopyInto(record);
}

// Shared by WriteSavingData and FillOwnFields, so both store the same values; a new saved field
// belongs here and in Load.
void IslandScannerBaseBuilding::CopyInto(SBIIslandScanner& record) const {
    record.hasBattery = hasBattery;
    record.batteryCapacity = batteryCapacity;
    record.batteryMaxCapacity = batterMaxCapacity;
    record.timerFinderIsland = timerFinderIsland;
    record.currentState = currentState;
    record.totalTimeFindIsland = totalTimeFindIsland;
}

void IslandScannerBaseBuilding::Update() {
    // Without the test on the total, a search whose total is 0 would end in its first frame.
    if (currentState != IslandScannerState::Activating || totalTimeFindIsland <= 0.0f) return;
    timerFinderIsland += engine::App::Current().time().deltaTime();
    if (timerFinderIsland >= totalTimeFindIsland) {
        currentState = IslandScannerState::AwaitPrintRoute;
        UpdateView();
        return;
    }
    ShowSearchProgress();
}

// The bar fills over the total less its last 5 s: with 65 s in all, 30 s shows 0.5. The division
// runs only while the timer is below that span, so with a timer of 0 or more the divisor is above
// 0.
void IslandScannerBaseBuilding::ShowSearchProgress() {
    const bool detected = IsShowDetectTextInsteadProgress();
    if (findingIslandProgress) {
        findingIslandProgress->gameObject().SetActive(!detected);
        if (!detected)
            findingIslandProgress->UpdateView(timerFinderIsland /
                                              (totalTimeFindIsland - TimeShowDetectIslandText));
    }
    DeviceUse::SetShown(detectIslandText, detected);
}

}  // namespace Torvane::Building
