/*
 * Builds a trader's visit from one seed, taken from the clock by OnStartMovement or from the
 * stream by OnSerializeView. Both hand it to Init, which seeds the shared random generator and
 * then fills the stands, moves the likes on by one visit and sets up the mannequin. Generated and
 * saved goods reach the stands through the same PlaceGoods. The mentions made here later decide
 * which price GetPealShellFor applies to what players bring.
 */
#include "game/trade/TraderOnDovo.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TraderChristmas.hpp"
#include "game/utils/legacy/ArrayExtension.hpp"
#include "game/weapons/ToolDataSaves.hpp"

using Torvane::ItemType;
using Torvane::Database::DatabaseItem;
using Torvane::UI::Database::BaseItem;
using Torvane::Utils::Extension::ArrayExtension::ShuffleCreate;

namespace {

using Goods = std::vector<std::shared_ptr<const BaseItem>>;

bool Lists(const std::vector<ItemType>& items, ItemType item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

struct TraderState {
    engine::Ref<TraderOnDovo> lastInteraction;
};

// Null when the database has no entry of that type; GetItemsSale then leaves the item out.
std::shared_ptr<const BaseItem> Definition(const DatabaseItem& database, ItemType type) {
    for (const auto& item : database.items)
        if (item && item->itemType == type) return item;
    return nullptr;
}

// Without a local draft controller the blueprint counts as not learned, so it is offered.
bool KnowsBlueprint(ItemType draft) {
    const PlayerDraftController* drafts = PlayerDraftController::Local();
    return drafts && drafts->IsAlreadyLearned(draft);
}

// Without a local player or inventory the item counts as lacking, which makes every scanner part a
// candidate for sale.
bool HoldsItem(ItemType item) {
    Player* player = Player::Instance();
    return player && player->Inventory && player->Inventory->HasItemForPlayer(item);
}

// The data text of goods that keep a state: a fresh tool, a charged battery.
std::string GoodsData(ItemType item) {
    switch (item) {
        case ItemType::SignalPistol:
            return engine::SerializeRecord(SignalPistolDataSave{});
        case ItemType::Extinguisher:
            return engine::SerializeRecord(ExtinguisherData{});
        case ItemType::Flashlight:
            return engine::SerializeRecord(FlashlightDataSave{});
        case ItemType::IslandScannerSupplyPower: {
            // The upper bound is exclusive, so the charge is 2, 3 or 4; the same number fills both
            // fields of the record.
            const int32_t charge = engine::SharedRandom().Range(2, 5);
            return engine::SerializeRecord(SupplyPowerSaveData{charge, charge});
        }
        default:
            return {};
    }
}

// The local player's sex; in a room, the master's player's.
SexPlayerType HostSex() {
    if (LobbyController::InRoom())
        for (const Player* player : TorvanePlayerManager::Players())
            if (player->IsHostPlayer()) return player->SexPlayerType;
    // Also reached in a room when no listed player is the host.
    const Player* local = Player::Instance();
    return local ? local->SexPlayerType : SexPlayerType::None;
}

}  // namespace

engine::Ref<TraderOnDovo>& TraderOnDovo::LastInteraction() {
    return engine::AppStatic<TraderState>::Get().lastInteraction;
}

void TraderOnDovo::OnStartMovement() {
    generateSeed = static_cast<int32_t>(engine::CurrentTime().time());
    Init(generateSeed);
}

// The goods and the mentions read generateSeed rather than the parameter, so a caller must store
// the seed there first, as both callers in this file do. Seeding comes before GenerateItems
// because the number of parts, the stack sizes and the battery charge are drawn from the shared
// generator.
void TraderOnDovo::Init(int32_t seed) {
    engine::SharedRandom().Seed(static_cast<uint32_t>(seed));
    canBuyFlayer = true;
    welcomeDialogSpoken = false;
    canBuyCustomization = true;
    GenerateItems();
    GenerateMentionForItems();
    GenerateCustomizationItem(seed);
    if (TraderChristmas) TraderChristmas->Init();
    RemoveOneFlyer();
}

Goods TraderOnDovo::GetItemsSale() const {
    const DatabaseItem* database = DatabaseItem::Instance();
    if (!database) return {};
    Goods goods = ShuffleCreate(database->GetTradeDovoItems(islandScannerItems), generateSeed);
    std::vector<ItemType> missing;
    for (ItemType part : islandScannerItems)
        if (!HoldsItem(part)) missing.push_back(part);
    missing = ShuffleCreate(missing, generateSeed);
    // Draws 2 or 3 parts, capped by what is missing: a player lacking one part is offered one.
    // Each goes to the front, so three parts end up in the order third, second, first. The front
    // matters because GenerateItems drops goods beyond the number of stands.
    if (!missing.empty()) {
        const size_t parts =
            std::min(static_cast<size_t>(engine::SharedRandom().Range(2, 4)), missing.size());
        for (size_t i = 0; i < parts; ++i)
            if (auto part = Definition(*database, missing[i])) goods.insert(goods.begin(), std::move(part));
    }
    // The shuffled goods may already hold the blueprint, so it is removed before being put first;
    // otherwise it could take two stands. Running after the parts, this step places it ahead of
    // them.
    if (!KnowsBlueprint(ItemType::DraftIslandScanner)) {
        std::erase_if(
            goods, [](const auto& item) { return item && item->itemType == ItemType::DraftIslandScanner; });
        if (auto blueprint = Definition(*database, ItemType::DraftIslandScanner))
            goods.insert(goods.begin(), std::move(blueprint));
    }
    return goods;
}

void TraderOnDovo::GenerateItems() {
    const Goods goods = GetItemsSale();
    const size_t count = std::min(tradePlaces.size(), goods.size());
    for (size_t i = 0; i < count; ++i) {
        const BaseItem& item = *goods[i];
        // The 1 makes maxCount reachable, as the upper bound is exclusive. With minCount 2,
        // maxCount 4 and price 3, a stack has 2 to 4 units, and one of 4 units costs 12 as a
        // whole.
        const int32_t units =
            engine::SharedRandom().Range(item.tradeInfo.minCount, item.tradeInfo.maxCount + 1);
        PlaceGoods(i, item.itemType, units, units * item.tradeInfo.price, GoodsData(item.itemType));
    }
}

void TraderOnDovo::TestSaleItems() const {
    // This builds a new list, and while parts are missing it also draws from the shared generator,
    // so the number of parts can differ from what lies on the stands.
    const Goods goods = GetItemsSale();
    const size_t count = std::min(tradePlaces.size(), goods.size());
    for (size_t i = 0; i < count; ++i) engine::LogInfo(engine::EnumName(goods[i]->itemType));
}

void TraderOnDovo::LoadItems(const std::vector<TradeItemModel>& models) {
    for (const TradeItemModel& model : models) {
        // PlaceGoods indexes tradePlaces unchecked, so the range is tested here: with 5 stands,
        // places 0 to 4 pass and 5 is skipped. A count or price of 0 is accepted.
        const bool placed =
            model.indexPlace >= 0 && static_cast<size_t>(model.indexPlace) < tradePlaces.size();
        const bool known = engine::IsDefined(model.itemType) && model.itemType != ItemType::None;
        if (!placed || !known || model.count < 0 || model.price < 0) {
            engine::LogError("TraderOnDovo: saved goods " +
                             std::to_string(static_cast<int32_t>(model.itemType)) + " on place " +
                             std::to_string(model.indexPlace) + " (count " + std::to_string(model.count) +
                             ", price " + std::to_string(model.price) + ") are skipped");
            continue;
        }
        // The saved price is already that of the whole stack, so it is not multiplied by the count
        // again.
        PlaceGoods(static_cast<size_t>(model.indexPlace), model.itemType, model.count, model.price,
                   model.data);
    }
}

void TraderOnDovo::PlaceGoods(size_t place, ItemType item, int32_t count, int32_t price,
                              const std::string& data) {
    TradeItemPlace* stand = tradePlaces[place].get();
    if (!stand) return;
    // The old goods go before the new ones are made, so a stand whose template fails stays empty
    // instead of keeping outdated goods.
    if (stand->currentItem) engine::Destroy(stand->currentItem->gameObject());
    stand->currentItem = nullptr;
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(
        tradeItemTemplate, stand->transform().position(), engine::kIdentityRotation);
    auto* goods = made ? made->GetComponent<TradeItemInteractionObject>() : nullptr;
    if (!goods) {
        engine::LogError("TraderOnDovo: the template \"" + tradeItemTemplate + "\" makes no goods");
        return;
    }
    // Created at the stand's position, then attached below the trader so that the goods move along
    // with him.
    made->transform().SetParent(&transform(), true);
    const DatabaseItem* database = DatabaseItem::Instance();
    goods->Init(static_cast<int32_t>(place), item, count, price, database ? database->GetIcon(item) : nullptr,
                data);
    // The id follows from the place alone, so a stand's goods get the same id on every peer: place
    // 3 gives -2147483645. The mannequin's ids start right after those of the last stand.
    goods->internalId = kFirstStaticId + static_cast<int32_t>(place);
    goods->isStaticId = true;
    stand->currentItem = goods;
}

std::vector<TradeItemModel> TraderOnDovo::GetTradeItems() const {
    std::vector<TradeItemModel> models;
    for (const auto& place : tradePlaces)
        if (place && place->currentItem && place->currentItem->GetModel())
            models.push_back(*place->currentItem->GetModel());
    return models;
}

TradeMentionStatus TraderOnDovo::GetMoodForItem(ItemType item) const {
    if (!currentMention) return TradeMentionStatus::None;
    // The liked list is checked first, so an item in both lists counts as Positive.
    if (Lists(currentMention->positiveTradeItems, item)) return TradeMentionStatus::Positive;
    if (Lists(currentMention->negativeTradeItems, item)) return TradeMentionStatus::Negative;
    return TradeMentionStatus::None;
}

const TradeDovoMentionItem* TraderOnDovo::GetInfluenceMoodItem(ItemType item) const {
    for (const TradeDovoMentionItem& entry : tradeDovoMentionItems)
        if (entry.item == item) return &entry;
    return nullptr;
}

// The price is per unit: 4 units with a positivePrice of 3 bring 12 while the item is liked. An
// item without an entry brings 4 for 4 units whatever the mood, and without a current mention the
// neutral price applies.
int32_t TraderOnDovo::GetPealShellFor(ItemType item, int32_t count) const {
    const TradeDovoMentionItem* entry = GetInfluenceMoodItem(item);
    if (!entry) return count;
    switch (GetMoodForItem(item)) {
        case TradeMentionStatus::Positive:
            return count * entry->positivePrice;
        case TradeMentionStatus::Negative:
            return count * entry->negativePrice;
        default:
            return count * entry->neutralPrice;
    }
}

TradeMentionData TraderOnDovo::GetRandomMentionItem(int32_t seed) const {
    const std::vector<TradeDovoMentionItem> entries = ShuffleCreate(tradeDovoMentionItems, seed);
    TradeMentionData mention;
    // After the shuffle the first three entries are liked and the next three disliked. A short
    // list cuts the dislikes first: five entries give three likes and two dislikes, three give no
    // dislikes.
    const size_t count = std::min(kMentionedCount, entries.size());
    for (size_t i = 0; i < count; ++i)
        (i < kLikedCount ? mention.positiveTradeItems : mention.negativeTradeItems)
            .push_back(entries[i].item);
    return mention;
}

void TraderOnDovo::GenerateMentionForItems() {
    // A next mention with both lists empty counts as absent, as after a load that brought no
    // items.
    const bool noNext =
        !nextMention || (nextMention->positiveTradeItems.empty() && nextMention->negativeTradeItems.empty());
    if (noNext) {
        currentMention = GetRandomMentionItem(generateSeed);
        // The seed is raised by one because the same seed would repeat the current lists.
        nextMention = GetRandomMentionItem(generateSeed + 1);
        return;
    }
    // What was announced as next becomes current, and only the new next is drawn. If the first
    // visit has seed 100, it draws with 100 and 101; a second visit with seed 500 uses the lists
    // from 101 and draws its next from 500.
    currentMention = *nextMention;
    nextMention = GetRandomMentionItem(generateSeed);
}

// With both gone, the next GenerateMentionForItems draws a fresh pair.
void TraderOnDovo::ClearMentionItems() {
    currentMention.reset();
    nextMention.reset();
}

void TraderOnDovo::GenerateCustomizationItem(int32_t seed) {
    // Chosen only while still None, so later visits keep the sex, and a value received from the
    // stream is not replaced by the local choice.
    if (customizationSexType == static_cast<uint8_t>(SexPlayerType::None))
        customizationSexType = static_cast<uint8_t>(HostSex());
    if (DummyTrade)
        DummyTrade->GenerateTradeCustomization(static_cast<SexPlayerType>(customizationSexType), seed,
                                               kFirstStaticId + static_cast<int32_t>(tradePlaces.size()));
}

void TraderOnDovo::RemoveOneFlyer() const {
    Player* player = Player::Instance();
    // RemoveItems takes parallel lists of ids and counts, here of length one, so a player holding
    // several flyers loses a single one.
    if (!player || !player->Inventory || !player->Inventory->HasItemForPlayer(ItemType::Flyer)) return;
    const int32_t flyer = static_cast<int32_t>(ItemType::Flyer);
    const int32_t one = 1;
    player->Inventory->RemoveItems({&flyer, 1}, {&one, 1});
}

void TraderOnDovo::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(generateSeed);
        stream.SendNext(customizationSexType);
        return;
    }
    // Read in the order written, seed before sex. Both are checked before either is stored, so a
    // malformed update changes nothing.
    const auto seed = stream.ReceiveNext<int32_t>();
    const auto sex = stream.ReceiveNext<uint8_t>();
    if (!seed || !sex) {
        engine::App::Current().log().Warning("TraderOnDovo: a visit update of the wrong shape was dropped",
                                             this);
        return;
    }
    // Kept for the comparison below, since generateSeed must hold the new seed before Init runs.
    // Updates repeating the same seed do not lay out the goods again; OnDisable resets the seed to
    // -1, so a streamed seed counts as new after that.
    const int32_t held = generateSeed;
    generateSeed = *seed;
    customizationSexType = *sex;
    if (*sex != 0 && *seed != held) Init(*seed);
}
