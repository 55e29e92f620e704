#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/serial/Record.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/monetization/ItemPackType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The saved members of the currency record, in their saved order.
struct BoughtGameFields {
    int32_t Money = 0;                  // pearls
    int32_t BoughtAdditionalSlots = 0;  // extra inventory cells, 0 to 10
    int32_t MoneyTrade = 0;             // shell pearls
    int32_t MoneyPvPDoubloon = 0;
    std::vector<int32_t> boughtSaveSlots;  // at least {0} once loaded
    std::vector<int32_t> boughtSignalPistolPacks;
};
DRIFTWOOD_FIELDS(BoughtGameFields, Money, BoughtAdditionalSlots, MoneyTrade, MoneyPvPDoubloon,
                 boughtSaveSlots, boughtSignalPistolPacks)

// What the player bought for pearls beyond one world, and the balances ("Money.json"). It is
// written flat; an older file that nested the members under "BoughtGame" is still read.
struct BoughtGame : BoughtGameFields {
    // Opens the save slot after the highest one bought.
    void UnlockNextGameSaveSlot();
};
engine::Json DriftwoodToJson(const BoughtGame& record);
bool DriftwoodReadJson(const engine::Json& json, BoughtGame& record, engine::JsonProblems& problems);

// The currency store. Every change of a balance is saved at once; with `invokeListener` the change
// is announced with the new balance.
class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, BoughtGame> {
public:
    int32_t gameSaveSlotBasicPrice = 100;
    int32_t gameSaveSlotPricePerSlot = 100;
    int32_t inventorySlotBasicPrice = 320;
    int32_t inventorySlotPricePerSlot = 160;
    // How many slots a record without a bought-slot list is searched for saved worlds.
    int32_t saveSlotCount = 30;

    static engine::Event<int32_t>& PearlChanged();
    static engine::Event<int32_t>& ShellPearlChanged();
    static engine::Event<int32_t>& PvPDoubloonChanged();

    void AddMoneyPearl(int32_t count, bool invokeListener);
    // The pearl balance does not go below 0; the other two do.
    void ClaimMoneyPearl(int32_t count, bool invokeListener);
    void AddMoneyShell(int32_t count, bool invokeListener);
    void ClaimMoneyShell(int32_t count, bool invokeListener);
    void AddMoneyPvPDoubloon(int32_t count, bool invokeListener);
    void ClaimMoneyPvPDoubloon(int32_t count, bool invokeListener);
    void NotifyChangedPearl() { PearlChanged().Raise(GetMoneyPearl()); }
    void NotifyChangedShell() { ShellPearlChanged().Raise(GetMoneyShell()); }
    void NotifyChangedPvPDoubloon() { PvPDoubloonChanged().Raise(GetMoneyPvPDoubloon()); }

    int32_t GetMoneyPearl() { return model().Money; }
    int32_t GetMoneyShell() { return model().MoneyTrade; }
    int32_t GetMoneyPvPDoubloon() { return model().MoneyPvPDoubloon; }
    bool HasMoneyPearl(int32_t count) { return GetMoneyPearl() >= count; }
    bool HasMoneyShell(int32_t count) { return GetMoneyShell() >= count; }
    bool HasMoneyPvPDoubloon(int32_t count) { return GetMoneyPvPDoubloon() >= count; }
    int32_t GetDeltaPearl(int32_t needMoney) { return GetMoneyPearl() - needMoney; }
    // The currency a price is given in: doubloons for PvP, else shell pearls for isPC, else pearls.
    bool HasMoneyCommon(int32_t count, bool isPC, bool isPvP);
    void ClaimMoneyCommon(int32_t count, bool isPC, bool isPvP, bool invokeListener);

    int32_t GetGameSaveSlotPrice(int32_t index) const;
    int32_t GetInventorySlotUnlockPrice();
    bool IsBlockedSlot(int32_t indexSlot);
    // Records the slot as bought and takes its price, once; a bought slot costs nothing again.
    void OnBoughtSaveSlot(int32_t indexSlot, int32_t price);
    bool IsBoughtSignalPack(int32_t indexSlot);
    // Carried by the record's next save.
    void OnBoughtSignalPack(int32_t indexSlot);

    // Prices in pearls of the item packs by type.
    std::map<ItemPackType, int32_t> packPrices;
    // The price of the pack of the type; none without such a pack.
    std::optional<int32_t> GetPackPrice(ItemPackType type) const {
        const auto found = packPrices.find(type);
        return found == packPrices.end() ? std::nullopt : std::optional<int32_t>(found->second);
    }

    std::optional<std::string> filenameOld() const override { return "Saves/money.save"; }

protected:
    // A record without a bought-slot list opens slot 0 and every slot that already holds a world.
    void OnAfterLoad() override;
};
