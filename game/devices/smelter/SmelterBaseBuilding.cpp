/*
 * Runs a smelter as a small state machine over its model. Fuel and material arrive in either
 * order; Update lights the fire on the first frame that finds both, counts timerCooked down and
 * lets CookedDone turn the batch into a waiting plate. UpdateView redraws the piece from the
 * model, while _lastFrameFired remembers whether the burning effects have been started. The model
 * is shared with the save record by pointer, so later changes reach the record without another
 * write.
 */
#include "game/devices/smelter/SmelterBaseBuilding.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

void SmelterBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBISmelter*>(&record);
    // A record of another type or without a model gets a fresh one, because the other methods
    // dereference smelterModel without a check.
    smelterModel = own && own->model ? own->model : std::make_shared<SmelterModel>();
    UpdateView();
}

void SmelterBaseBuilding::OnBuildHammer() {
    // The new model is set before the base call, so a record filled through FillOwnFields during
    // it already points at this model.
    smelterModel = std::make_shared<SmelterModel>();
    PoolingPiece::OnBuildHammer();
    UpdateView();
}

void SmelterBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBISmelter*>(&record)) own->model = smelterModel;
}

void SmelterBaseBuilding::UpdateView() {
    const SmelterModel& model = *smelterModel;
    DeviceUse::SetShown(_fuel, model.hasFuel);
    DeviceUse::SetShown(_ore, model.inputType == ItemType::Ore);
    DeviceUse::SetShown(_copper, model.inputType == ItemType::Copper);
    DeviceUse::SetShown(_scraps, model.inputType == ItemType::Scrap);
    SetLava(CanFired());
    DeviceUse::SetShown(_ironPlate, model.isReady);
}

void SmelterBaseBuilding::SetIsReady(bool ready) {
    smelterModel->isReady = ready;
    DeviceUse::SetShown(_ironPlate, ready);
}

void SmelterBaseBuilding::AddFuel() {
    smelterModel->hasFuel = true;
    UpdateView();
}

void SmelterBaseBuilding::AddInputType(ItemType type, int32_t count) {
    smelterModel->inputType = type;
    smelterModel->inputCount = count;
    UpdateView();
}

const SmelterReceipt* SmelterBaseBuilding::GetSmelterReceipt(ItemType held, int32_t unitsHeld) const {
    if (smelterModel->inputType != ItemType::None) return nullptr;
    return GetCookedReceipt(held, unitsHeld);
}

const SmelterReceipt* SmelterBaseBuilding::GetCookedReceipt(ItemType type, int32_t units) const {
    if (!_receiptStore) return nullptr;
    // List order decides: with recipes for 2 and then 5 units of the same item, holding 5 still
    // picks the one for 2.
    for (const SmelterReceipt& receipt : _receiptStore->receipts)
        if (receipt.inputItem == type && receipt.countNeed <= units) return &receipt;
    return nullptr;
}

const SmelterReceipt* SmelterBaseBuilding::GetReceipt(ItemType type, int32_t count) const {
    if (!_receiptStore || type == ItemType::None) return nullptr;
    // The loaded count was taken from a recipe's countNeed, so only an equal count identifies that
    // recipe again.
    for (const SmelterReceipt& receipt : _receiptStore->receipts)
        if (receipt.inputItem == type && receipt.countNeed == count) return &receipt;
    return nullptr;
}

void SmelterBaseBuilding::CookedDone() {
    StopFireSound();
    SmelterModel& model = *smelterModel;
    model.hasFuel = false;
    // The lookup uses inputType and inputCount, so it must come before they are cleared below.
    const SmelterReceipt* receipt = GetCurrentReceipt();
    if (!receipt)
        engine::LogWarning("The smelter " + std::to_string(id) + " ended a batch of " +
                           std::to_string(model.inputCount) + " " + engine::EnumName(model.inputType) +
                           " that no recipe makes: no plate");
    model.outputType = receipt ? receipt->outputItem : ItemType::None;
    model.inputType = ItemType::None;
    model.inputCount = 0;
    model.isReady = receipt != nullptr;
    DeviceUse::SetShown(_fireSteam, false);
    SetLava(false);
    DeviceUse::SetShown(_ironPlate, model.isReady);
    ResetFireTimer();
    UpdateView();
}

void SmelterBaseBuilding::Update() {
    const bool playing = DeviceUse::InPlayingState();
    // Outside the playing state the fire sounds pause and the timer stands still, since the method
    // returns before the countdown.
    DeviceUse::PauseSharedFireSounds(!playing);
    if (!playing) return;
    if (!CanFired()) {
        // A finished batch also ends up here: CookedDone clears the input but not the flag, so the
        // next playing frame runs FireWentOut once.
        if (_lastFrameFired) FireWentOut();
        return;
    }
    if (!_lastFrameFired) {
        _lastFrameFired = true;
        DeviceUse::SetShown(_fireSteam, true);
        PlayFireSound();
        SetLava(true);
        DeviceUse::SetShown(_ironPlate, false);
        // A _totalTimer of 0 ends the batch in this same frame.
        ResetFireTimer();
    }
    smelterModel->timerCooked -= engine::CurrentTime().deltaTime();
    // With _totalTimer 60 and timerCooked 45 the progress is 15 / 60 = 0.25; the check on
    // _totalTimer avoids a division by zero.
    if (_lavaAnimation && _totalTimer > 0.0f)
        _lavaAnimation->UpdateProgress((_totalTimer - smelterModel->timerCooked) / _totalTimer);
    if (smelterModel->timerCooked <= 0.0f) CookedDone();
}

void SmelterBaseBuilding::FireWentOut() {
    _lastFrameFired = false;
    smelterModel->hasFuel = false;
    DeviceUse::SetShown(_fireSteam, false);
    ResetFireTimer();
    DeviceUse::SetShown(_ironPlate, false);
    SetLava(false);
    StopFireSound();
    // Shows the plate hidden above again when isReady is set, as it is after a successful batch.
    UpdateView();
}

void SmelterBaseBuilding::SetLava(bool on) {
    if (!_lavaAnimation) return;
    if (on)
        _lavaAnimation->EnableLava();
    else
        _lavaAnimation->DisableLava();
}

void SmelterBaseBuilding::PlayFireSound() {
    DeviceUse::PlaySoundAt(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
}

void SmelterBaseBuilding::StopFireSound() {
    DeviceUse::Hiss(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
}

}  // namespace Torvane::Building
