#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/serial/Record.hpp"
#include "engine/serial/RecordFields.hpp"
#include "engine/tasks/Task.hpp"
#include "game/monetization/ItemsPack.hpp"
#include "game/monetization/PearlPacks.hpp"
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

class ShopWindow;

// The currency store. Every change of a balance is saved at once; with `invokeListener` the change
// is announced with the new balance. Balances stop at the limits of 32 bits.
class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, BoughtGame> {
public:
    // The pooled templates of the icons that fly to a counter when pearls or shell pearls are given.
    std::string pearlIconTemplate;
    std::string shellPearlIconTemplate;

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

    // The shop's packs, and the remote variables' default texts (JSON arrays of their remote forms).
    std::vector<PerlsPack> pearlPacks;
    std::string _defaultPearlPackRemote;
    std::vector<ItemsPack> _itemsPack;
    std::string _defaultItemsPackRemote;
    std::vector<ShellPearlsPack> _exchangePacks;
    std::string _defaultExchangePackRemote;

    // The first pack of the type; null without one.
    const ItemsPack* GetPack(ItemPackType type) const;
    const PerlsPack* GetPearlsPack(PerlsPackShopType type) const;
    const ShellPearlsPack* GetShellPearlPack(ShellPearlsPackShopType type) const;
    // The interface manager's shop window; null without one.
    static ShopWindow* CurrentShopWindow();
    // The remote variables' prices and amounts over the packs'; a text that does not fit changes
    // nothing, and an element with a negative amount is skipped.
    void LoadConfigFromRemoteServer();
    // The three default texts made again from the packs as they stand.
    void GetRemoteItemPackData();

    static constexpr int32_t kMaxExtraCells = 10;

    std::optional<std::string> filenameOld() const override { return "Saves/money.save"; }

protected:
    engine::Task<> InitInternal() override;
    // A record without a bought-slot list opens slot 0 and every slot that already holds a world;
    // the extra cells are kept within 0 to 10 and negative slot indices dropped.
    void OnAfterLoad() override;

private:
    void ChangeShell(int64_t change, bool invokeListener);
    void ChangePvPDoubloon(int64_t change, bool invokeListener);
};
