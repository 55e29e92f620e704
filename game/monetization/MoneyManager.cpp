/*
 * Keeps the player's balances and bought slots in one saved record, reached through model(). A
 * balance change computes a saturated sum, stores it, raises the event if asked and then saves.
 * The events live outside the manager, in application-wide storage, so listeners can reach them
 * without an instance. After a load, OnAfterLoad repairs the lists on which the slot checks and
 * purchases depend.
 */
#include "game/monetization/MoneyManager.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/App.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace {

struct MoneyEvents {
    engine::Event<int32_t> pearlChanged;
    engine::Event<int32_t> shellPearlChanged;
    engine::Event<int32_t> pvpDoubloonChanged;
};

MoneyEvents& Events() {
    return engine::AppStatic<MoneyEvents>::Get();
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The balance moved by `change`, held within the 32-bit range.
int32_t Saturated(int32_t balance, int64_t change) {
    // The sum is made in 64 bits because 2147483647 + 1 would overflow in 32; here it is clamped
    // back to 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{balance} + change, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool SlotHoldsWorld(int32_t slot) {
    std::string worldPath = SaveLoadManager::GetSavingWorldPath(slot);
    // The world file's path is adjusted for the encrypt tag before the lookup; the meta path is
    // used as it is. Either file is enough to count the slot as used.
    Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(worldPath, true);
    try {
        return Torvane::z_SaveStore::Exists(worldPath) ||
               Torvane::z_SaveStore::Exists(SaveLoadManager::GetSavingWorldMetaPath(slot));
    } catch (const std::exception& failure) {
        // A failed lookup counts as an empty slot, so the search in OnAfterLoad goes on with the
        // next one.
        engine::LogException(failure);
        return false;
    }
}

}  // namespace

void BoughtGame::UnlockNextGameSaveSlot() {
    const auto highest = std::max_element(boughtSaveSlots.begin(), boughtSaveSlots.end());
    // Gaps are not filled: {0, 3} gets 4, and an empty list gets 0.
    boughtSaveSlots.push_back(highest == boughtSaveSlots.end() ? 0 : *highest + 1);
}

engine::Json DriftwoodToJson(const BoughtGame& record) {
    // The cast selects the plain field list, which is written flat; without it ToJson would be
    // asked for a BoughtGame, the very type this function serves.
    return engine::ToJson(static_cast<const BoughtGameFields&>(record));
}

bool DriftwoodReadJson(const engine::Json& json, BoughtGame& record, engine::JsonProblems& problems) {
    using engine::record_detail::JsonPath;
    using engine::record_detail::ReadJsonValue;
    if (!json.is_object()) {
        engine::record_detail::ReportMismatch(problems, JsonPath{}, "an object", json);
        return false;
    }
    BoughtGameFields& fields = record;
    // The nested members are read first so that the flat read below can overwrite them. The result
    // of this read is not returned; only the flat one decides.
    if (const auto nested = json.find("BoughtGame"); nested != json.end())
        ReadJsonValue(*nested, fields, JsonPath{nullptr, "BoughtGame"}, problems);
    // Flat members present win over the nested ones.
    return ReadJsonValue(json, fields, JsonPath{}, problems);
}

engine::Event<int32_t>& MoneyManager::PearlChanged() {
    return Events().pearlChanged;
}

engine::Event<int32_t>& MoneyManager::ShellPearlChanged() {
    return Events().shellPearlChanged;
}

engine::Event<int32_t>& MoneyManager::PvPDoubloonChanged() {
    return Events().pvpDoubloonChanged;
}

void MoneyManager::AddMoneyPearl(int32_t count, bool invokeListener) {
    // The balance is stored before the event, so a listener that reads it sees the new value, and
    // the save comes last, so it includes what a listener changed in the record.
    model().Money = Saturated(GetMoneyPearl(), count);
    if (invokeListener) NotifyChangedPearl();
    Save();
}

void MoneyManager::ClaimMoneyPearl(int32_t count, bool invokeListener) {
    // With 30 pearls, a claim of 50 gives -20, which is raised to 0. The count is widened before
    // negation because the lowest 32-bit value has no positive counterpart.
    model().Money = std::max(0, Saturated(GetMoneyPearl(), -int64_t{count}));
    if (invokeListener) NotifyChangedPearl();
    Save();
}

void MoneyManager::AddMoneyShell(int32_t count, bool invokeListener) {
    ChangeShell(count, invokeListener);
}

void MoneyManager::ClaimMoneyShell(int32_t count, bool invokeListener) {
    // No floor here: a balance of 30 less 50 is stored as -20.
    ChangeShell(-int64_t{count}, invokeListener);
}

void MoneyManager::AddMoneyPvPDoubloon(int32_t count, bool invokeListener) {
    ChangePvPDoubloon(count, invokeListener);
}

void MoneyManager::ClaimMoneyPvPDoubloon(int32_t count, bool invokeListener) {
    ChangePvPDoubloon(-int64_t{count}, invokeListener);
}

void MoneyManager::ChangeShell(int64_t change, bool invokeListener) {
    model().MoneyTrade = Saturated(GetMoneyShell(), change);
    if (invokeListener) NotifyChangedShell();
    Save();
}

void MoneyManager::ChangePvPDoubloon(int64_t change, bool invokeListener) {
    model().MoneyPvPDoubloon = Saturated(GetMoneyPvPDoubloon(), change);
    if (invokeListener) NotifyChangedPvPDoubloon();
    Save();
}

bool MoneyManager::HasMoneyCommon(int32_t count, bool isPC, bool isPvP) {
    // Keep this order of currencies the same as in ClaimMoneyCommon, or a price would be checked
    // in one currency and taken in another.
    if (isPvP) return HasMoneyPvPDoubloon(count);
    return isPC ? HasMoneyShell(count) : HasMoneyPearl(count);
}

void MoneyManager::ClaimMoneyCommon(int32_t count, bool isPC, bool isPvP, bool invokeListener) {
    if (isPvP)
        ClaimMoneyPvPDoubloon(count, invokeListener);
    else if (isPC)
        ClaimMoneyShell(count, invokeListener);
    else
        ClaimMoneyPearl(count, invokeListener);
}

int32_t MoneyManager::GetGameSaveSlotPrice(int32_t index) const {
    // With the default prices, slot 1 costs 100 and slot 3 costs 100 + 100 * 2 = 300.
    return gameSaveSlotBasicPrice + gameSaveSlotPricePerSlot * (index - 1);
}

int32_t MoneyManager::GetInventorySlotUnlockPrice() {
    // The price rises with the cells already bought: by default 320 for the first and 320 + 2 *
    // 160 = 640 for the third.
    return inventorySlotBasicPrice + model().BoughtAdditionalSlots * inventorySlotPricePerSlot;
}

bool MoneyManager::IsBlockedSlot(int32_t indexSlot) {
    return !Contains(model().boughtSaveSlots, indexSlot);
}

void MoneyManager::OnBoughtSaveSlot(int32_t indexSlot, int32_t price) {
    if (!IsBlockedSlot(indexSlot)) return;
    // The slot is recorded before the claim because ClaimMoneyPearl saves the record: one save
    // then holds both the slot and the reduced balance.
    model().boughtSaveSlots.push_back(indexSlot);
    ClaimMoneyPearl(price, true);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimPearl(price);
}

bool MoneyManager::IsBoughtSignalPack(int32_t indexSlot) {
    return Contains(model().boughtSignalPistolPacks, indexSlot);
}

void MoneyManager::OnBoughtSignalPack(int32_t indexSlot) {
    if (!IsBoughtSignalPack(indexSlot)) model().boughtSignalPistolPacks.push_back(indexSlot);
}

void MoneyManager::OnAfterLoad() {
    BoughtGame& record = model();
    record.BoughtAdditionalSlots = std::clamp(record.BoughtAdditionalSlots, 0, kMaxExtraCells);
    // Negative entries go before the empty test below, so a list holding only -1 counts as empty
    // and is rebuilt.
    std::erase_if(record.boughtSaveSlots, [](int32_t slot) { return slot < 0; });
    std::erase_if(record.boughtSignalPistolPacks, [](int32_t slot) { return slot < 0; });
    std::vector<int32_t>& slots = record.boughtSaveSlots;
    if (!slots.empty()) return;
    slots.push_back(0);
    // Slot 0 is already open, so the search starts at 1; with the default count it ends at slot
    // 29.
    for (int32_t slot = 1; slot < saveSlotCount; ++slot)
        if (SlotHoldsWorld(slot)) slots.push_back(slot);
}
