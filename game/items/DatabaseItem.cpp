/*
 * Answers questions about items by id from three sources: the authored definitions and recipes,
 * fixed id lists and the cooking table, and live state such as the world's wear setting, the room
 * and the learned blueprints. Awake indexes the definitions, so lookups by id find nothing before
 * it has run, while recipe queries scan the authored lists directly. DamageItem is where the tool
 * rules meet: it works out the wear, lowers the cell's condition and, at the end of it, breaks the
 * tool.
 */
#include "game/items/DatabaseItem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/ToolUi.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace Torvane::Database {

using enum ItemType;

namespace {

// Expands ranges, both ends included, into one array in the order given. N must equal the total
// number of ids: a larger total would write past the array, a smaller one would leave zero ids at
// the end.
template <size_t N>
constexpr std::array<ItemType, N> Concatenated(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    std::array<ItemType, N> ids{};
    size_t next = 0;
    for (const auto& [first, last] : ranges)
        for (int32_t id = first; id <= last; ++id) ids[next++] = static_cast<ItemType>(id);
    return ids;
}

// Linear search that serves vectors, arrays and spans alike; the lists here are short.
template <class List>
bool Contains(const List& list, ItemType itemType) {
    return std::find(std::begin(list), std::end(list), itemType) != std::end(list);
}

// Raw food and what it cooks into, with the cooking time in seconds.
struct CookingEntry {
    ItemType raw;
    ItemType cooked;
    float seconds;
};
// One table drives both directions of the cooking lookup and the time. Each raw id and each cooked
// id appears once; with a duplicate the searches would stop at the first entry and the later one
// would be ignored.
constexpr std::array kCooking{
    CookingEntry{RawFish, CookedFish, 90.0f},
    CookingEntry{RawShark, CookedShark, 120.0f},
    CookingEntry{RawFishSmall_2, CookedFishSmall_2, 90.0f},
    CookingEntry{RawFishSmall_3, CookedFishSmall_3, 90.0f},
    CookingEntry{RawFishBig_1, CookedFishBig_1, 90.0f},
    CookingEntry{RawPotato, CookedPotato, 90.0f},
    CookingEntry{RawPoisonFish, CookedPoisonFish, 90.0f},
    CookingEntry{RawBeautifulFish, CookedBeautifulFish, 90.0f},
    CookingEntry{RawCabanMeat, CoockedCabanMeat, 120.0f},
    CookingEntry{RawDeerMeat, CoockedDeerMeat, 120.0f},
    CookingEntry{Dough, Bread, 90.0f},
};

// The cell is the hotbar cell in the hand.
bool IsSelectedHotbarCell(const UI::Slots::SlotModel& slot) {
    const BaseUIManager* ui = BaseUIManager::Instance();
    // Without the UI no cell counts as held, so a tool can still wear out and break, but without
    // the steps meant for a held tool.
    if (!ui || !ui->BottomPanelWindow) return false;
    const auto info = ui->BottomPanelWindow->GetHotbarSlotInfo(slot);
    return info.isHotbarSlot && info.isSelectedNow;
}

// Empties the cell of a worn-out tool and takes the player out of whatever the tool was doing.
void BreakTool(UI::Slots::SlotModel& slot) {
    // The held test and DisableItem come before the reset, while the cell still contains the tool.
    if (IsSelectedHotbarCell(slot))
        if (Player* player = Player::Instance(); player && player->Inventory && player->Inventory->activeSlot)
            player->Inventory->activeSlot->DisableItem();
    slot.ResetSlotAt(0);
    // From here on the cleanup runs for a tool that was not in the hand too: input, tool UI and
    // build UI are reset either way.
    if (auto* input = InputSystem::InputController::Instance()) input->ResetControll();
    HideToolUi();
    if (Player* player = Player::Instance(); player && player->Interactions)
        player->Interactions->BuildUIOff();
}

bool IsLearnedByLocalPlayer(ItemType draft) {
    const PlayerDraftController* drafts = PlayerDraftController::Local();
    // With no local draft controller a blueprint counts as not learned, so GetTradeDovoItems keeps
    // offering it.
    return drafts && drafts->IsAlreadyLearned(draft);
}

// Open at the level, and with every blueprint the recipe needs learned by the local player.
template <class Receipt>
bool IsOpen(int32_t playerLevel, const Receipt& receipt) {
    // The level is checked first: with minLevelRequired 5 a level 4 player is refused even if the
    // blueprints are learned.
    if (playerLevel < receipt.minLevelRequired) return false;
    // A recipe flagged as needing a blueprint but listing none is open once the level is reached.
    if (!receipt.needBlueprint || receipt.drafts.empty()) return true;
    const PlayerDraftController* drafts = PlayerDraftController::Local();
    // When blueprints are needed and there is no local controller, the recipe stays closed.
    return drafts && drafts->IsAllDraftLearned(receipt.drafts);
}

}  // namespace

// The ranges add up to 66 + 24 + 3 + 10 + 1 + 3 = 107, which must match both the template argument
// and the array size here and in the header. Id 500 lies between two ranges and is not a
// blueprint.
const std::array<ItemType, 107> DatabaseItem::draftItems =
    Concatenated<107>({{400, 465}, {476, 499}, {501, 503}, {466, 475}, {275, 275}, {504, 506}});
const std::array<ItemType, 4> DatabaseItem::routeListPage{
    IslandScannerRoutePageBig, IslandScannerRoutePageMedium, IslandScannerRoutePageSmall,
    IslandScannerRoutePageChristmas};
// Being listed here does not mean wearing out: Bucket, Cup, Flashlight and Knukle have no case in
// GetFlatDamageItem and so lose no condition.
const std::array<ItemType, 23> DatabaseItem::TOOLS_ID{HookWithRope,
                                                      Hammer,
                                                      Axe,
                                                      Spear,
                                                      FishingRod,
                                                      BucketFull,
                                                      Bucket,
                                                      Cup,
                                                      MetalFishingRod,
                                                      MetalSpear,
                                                      SignalPistol,
                                                      CupFull,
                                                      HammerDurable,
                                                      Bow,
                                                      Flashlight,
                                                      Crossbow,
                                                      Katana,
                                                      Knukle,
                                                      Mace,
                                                      Whip,
                                                      Brush,
                                                      HookWithRopeDurable,
                                                      Pickaxe};
const std::array<ItemType, 18> DatabaseItem::usedType{
    Bandage,           Coconut_Open,    CookedFish,  CookedShark,      CookedFishSmall_2,
    CookedFishSmall_3, CookedFishBig_1, Cabbage,     Carrot,           CookedPotato,
    CannedFood,        CupFull,         WaterBottle, CookedPoisonFish, CookedBeautifulFish,
    CoockedCabanMeat,  CoockedDeerMeat, Pumpkin};
const std::array<ItemType, 1> DatabaseItem::isBuildingType{ChristmasTree};

// The cooked and raw defaults repeat the ids of kCooking. IsCookedFoodType and IsRawFoodType read
// these lists while the conversions read the table, so a new food has to go into both.
DatabaseItem::DatabaseItem()
    : cookingFoods{CookedFish,   CookedShark,      CookedFishSmall_2,   CookedFishSmall_3, CookedFishBig_1,
                   CookedPotato, CookedPoisonFish, CookedBeautifulFish, CoockedCabanMeat,  CoockedDeerMeat,
                   Bread},
      rawFoods{RawFish,       RawShark,         RawFishSmall_2, RawFishSmall_3, RawFishBig_1, RawPotato,
               RawPoisonFish, RawBeautifulFish, RawCabanMeat,   RawDeerMeat,    Dough},
      rawFishes{RawFish,        RawShark,      RawFishBig_1,    RawFishSmall_2,
                RawFishSmall_3, RawPoisonFish, RawBeautifulFish},
      checkWaterFoodLevel{Coconut_Open},
      checkFoodLevel{
          CookedFish,       CookedShark,      CookedFishSmall_2, CookedFishSmall_3, CookedFishBig_1,
          Cabbage,          Carrot,           CookedPotato,      CannedFood,        CookedBeautifulFish,
          CookedPoisonFish, CoockedCabanMeat, CoockedDeerMeat,   Pumpkin,           Bread},
      checkHealItem{Bandage},
      checkWaterLevel{CupFull, WaterBottle} {}

void DatabaseItem::Awake() {
    Singleton::Awake();
    // Reserves for the full item count, the most entries there can be, so the loop does not
    // rehash.
    itemsDictionary.reserve(items.size());
    // Null entries are skipped, and emplace leaves an id that is already present alone. Assigning
    // through the index operator would let the last definition win instead.
    for (const auto& item : items)
        if (item) itemsDictionary.emplace(item->itemType, item);
}

// The returned pointer does not own the definition; the dictionary's shared pointer keeps it
// alive.
const BaseItem* DatabaseItem::GetBaseItem(ItemType itemType) const {
    const auto it = itemsDictionary.find(itemType);
    return it == itemsDictionary.end() ? nullptr : it->second.get();
}

std::shared_ptr<engine::Sprite> DatabaseItem::GetIcon(ItemType itemType) const {
    const BaseItem* item = GetBaseItem(itemType);
    return item ? item->icon : nullptr;
}

std::optional<std::string> DatabaseItem::GetLocalizedName(ItemType itemType) const {
    const BaseItem* item = GetBaseItem(itemType);
    if (!item) return std::nullopt;
    return item->GetLocalizedName();
}

// The fallback of 1 makes an unknown id a single, unstackable item rather than one with no room at
// all.
int32_t DatabaseItem::GetMaxStack(ItemType itemType) const {
    const BaseItem* item = GetBaseItem(itemType);
    return item ? item->maxStack : 1;
}

bool DatabaseItem::IsTool(ItemType itemType) {
    return Contains(TOOLS_ID, itemType);
}

bool DatabaseItem::IsDraftItem(ItemType itemType) {
    return Contains(draftItems, itemType);
}

bool DatabaseItem::IsRouteListPage(ItemType itemType) {
    return Contains(routeListPage, itemType);
}

bool DatabaseItem::IsHealItem(ItemType itemType) const {
    return Contains(checkHealItem, itemType);
}

bool DatabaseItem::IsCookedFoodType(ItemType itemType) const {
    return Contains(cookingFoods, itemType);
}

bool DatabaseItem::IsRawFoodType(ItemType itemType) const {
    return Contains(rawFoods, itemType);
}

ItemType DatabaseItem::GetCockedType(ItemType rawFoodType) {
    for (const CookingEntry& entry : kCooking)
        if (entry.raw == rawFoodType) return entry.cooked;
    return None;
}

// The reverse of GetCockedType over the same table, so Bread gives Dough and a raw id gives None.
ItemType DatabaseItem::GetRawFoodType(ItemType cockedType) {
    for (const CookingEntry& entry : kCooking)
        if (entry.cooked == cockedType) return entry.raw;
    return None;
}

// Expects the raw id: RawShark gives 120 seconds, CookedShark gives 0.
float DatabaseItem::GetTimeCock(ItemType itemType) {
    for (const CookingEntry& entry : kCooking)
        if (entry.raw == itemType) return entry.seconds;
    return 0.0f;
}

// Rounding down can remove the wear altogether. With the Weak multiplier 0.5 a MetalFishingRod
// loses floor(1.5) = 1 per use, while a HookWithRopeDurable gets floor(0.5) = 0 and does not wear.
int32_t DatabaseItem::GetDamageForItem(ItemType itemType) const {
    return static_cast<int32_t>(
        std::floor(GetDamageMultiplayer() * static_cast<float>(GetFlatDamageItem(itemType))));
}

int32_t DatabaseItem::GetFlatDamageItem(ItemType itemType) {
    // Tools do not wear in a PvP room: the zero passes through the multiplier and DamageItem
    // returns early.
    if (LobbyController::IsPvPRoom()) return 0;
    // Only the Axe and HammerDurable depend on the hub: the Axe wears three times as fast there,
    // the durable hammer not at all.
    const bool inHub = z_MultiplayerHubScene::isInHub();
    switch (itemType) {
        case BucketFull:
        case CupFull:
            return 13;
        case HookWithRope:
        case MetalSpear:
            return 2;
        case Hammer:
        case CupFat:
        case FishingRod:
        case Brush:
            return 6;
        case Axe:
            return inHub ? 18 : 6;
        case Spear:
        case Pickaxe:
            return 4;
        case MetalFishingRod:
            return 3;
        case SignalPistol:
        case Bow:
        case Crossbow:
            return 10;
        case Katana:
        case Mace:
        case Whip:
            return 5;
        case HookWithRopeDurable:
            return 1;
        case HammerDurable:
            return inHub ? 0 : 1;
        default:
            return 0;
    }
}

float DatabaseItem::GetDamageMultiplayer() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    // Falls back to normal wear when there is no save manager to read the world setting from.
    const ::DamageItemType wear = save ? save->GameConfig.DamageItemType : ::DamageItemType::Normal;
    switch (wear) {
        case ::DamageItemType::None:
            return 0.0f;
        case ::DamageItemType::Weak:
            return 0.5f;
        case ::DamageItemType::Normal:
            return 1.0f;
        case ::DamageItemType::Strong:
            return 2.0f;
    }
    // Reached only when the setting holds a value outside the four cases, which then counts as
    // normal wear.
    return 1.0f;
}

// Applies one use to cell 0. A Hammer at condition 10 under Normal wear goes to 4, then to -2 and
// breaks; one at exactly 6 drops to 0 and breaks as well.
void DatabaseItem::DamageItem(UI::Slots::SlotModel& slot) const {
    // Cell 0 is read and written below, so a slot model without cells must leave here.
    if (slot.length() == 0) return;
    const int32_t wear = GetDamageForItem(slot.GetItemType());
    // Zero wear ends the call before the condition is looked at, so an item that takes no wear is
    // not broken here whatever its condition.
    if (wear < 1) return;
    const ItemType item = slot.GetItemType();
    slot.propCond[0] -= wear;
    // Only the two durable tools report their wear to the offers, and they do so on the use that
    // breaks them too.
    if (item == ItemType::HookWithRopeDurable || item == ItemType::HammerDurable)
        if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance())
            offers->OnDamageItem(item, wear);
    if (slot.propCond[0] >= 1) return;
    // The broken-tool offer fires only for a basic hammer or hook that is in the hand, and it has
    // to be decided before BreakTool empties the cell.
    if ((item == ItemType::Hammer || item == ItemType::HookWithRope) && IsSelectedHotbarCell(slot))
        if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance())
            offers->OnFiredEvent(item == ItemType::Hammer ? Shop::OfferEventType::OnBrokenHammer
                                                          : Shop::OfferEventType::OnBrokenHook);
    BreakTool(slot);
}

// Keeps the authored order and shares ownership of the definitions, so the result stays valid on
// its own.
std::vector<std::shared_ptr<const BaseItem>> DatabaseItem::GetTradeDovoItems(
    std::span<const ItemType> excludeItems) const {
    std::vector<std::shared_ptr<const BaseItem>> candidates;
    for (const auto& item : items) {
        if (!item || !item->includeBuild || !item->canBuyTradeDovo) continue;
        if (Contains(excludeItems, item->itemType)) continue;
        // The learned test applies to blueprint ids alone; other items stay candidates however
        // often they were bought.
        if (IsDraftItem(item->itemType) && IsLearnedByLocalPlayer(item->itemType)) continue;
        candidates.push_back(item);
    }
    return candidates;
}

bool DatabaseItem::IsBuilding(ItemType itemType) const {
    return GetBuildReceipt(itemType) != nullptr;
}

const std::vector<InputItem>& DatabaseItem::GetBuildInputs(BuildItemId buildingId) const {
    // Static, so that the empty answer can be returned by reference and outlive the call.
    static const std::vector<InputItem> kNone;
    // The first recipe of the type decides, whereas GetRemovableResources goes through all of
    // them.
    for (const auto& receipt : buildingReceipts)
        if (receipt && receipt->GetOutputBuildType() == buildingId) return receipt->inputs;
    return kNone;
}

// Recipes without an output item are skipped before their type is compared. The pointer stays
// owned by buildingReceipts.
const BuildingReceipt* DatabaseItem::GetBuildReceipt(ItemType itemType) const {
    for (const auto& receipt : buildingReceipts)
        if (receipt && receipt->output.item && receipt->GetOutputItemType() == itemType) return receipt.get();
    return nullptr;
}

// Entries are not merged: two recipes of the type, or two inputs of the same item, give separate
// entries.
std::vector<InputItem> DatabaseItem::GetRemovableResources(BuildItemId buildingId) const {
    std::vector<InputItem> salvage;
    for (const auto& receipt : buildingReceipts) {
        if (!receipt || receipt->GetOutputBuildType() != buildingId) continue;
        for (const InputItem& input : receipt->inputs) {
            // Each input draws its own fraction from the shared generator, so repeated calls can
            // give different amounts.
            const float fraction = engine::SharedRandom().Range(0.25f, 0.45f);
            // Rounding down favours large inputs: 10 units return 2 to 4, 3 units return 0 or 1,
            // and 2 units return nothing since at most 0.9 is left before rounding.
            const auto count = static_cast<int32_t>(std::floor(fraction * static_cast<float>(input.count)));
            if (count > 0) salvage.push_back(InputItem{input.item, count});
        }
    }
    return salvage;
}

// One matching recipe that needs a blueprint is enough, even if another recipe gives the same item
// without one.
bool DatabaseItem::NeedBlueprint_Building(ItemType itemType) const {
    return std::any_of(buildingReceipts.begin(), buildingReceipts.end(), [&](const auto& receipt) {
        return receipt && receipt->needBlueprint && receipt->GetOutputItemType() == itemType;
    });
}

bool DatabaseItem::NeedBlueprint_Crafting(ItemType itemType) const {
    return std::any_of(craftReceipts.begin(), craftReceipts.end(), [&](const auto& receipt) {
        return receipt && receipt->needBlueprint && receipt->GetOutputItemType() == itemType;
    });
}

// The level comes from the caller but the blueprints from the local player, so the answer is only
// meaningful for the local player's level.
bool DatabaseItem::IsUnlockBuild(int32_t playerLevel, const BuildingReceipt& receipt) {
    return IsOpen(playerLevel, receipt);
}

bool DatabaseItem::IsUnlockCraft(int32_t playerLevel, const CraftReceipt& receipt) {
    return IsOpen(playerLevel, receipt);
}

}  // namespace Torvane::Database
