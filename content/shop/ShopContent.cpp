/*
 * Fills the shop's packs and timed offers from two JSON files. Each file is read into plain
 * records that hold enumerations as text; the records are then converted to the game's own types,
 * with the names resolved on the way. An unreadable file or an unknown name is logged, and the
 * setup goes on with what is left. Both setup functions empty their target lists first, so a
 * second call replaces the content instead of adding to it.
 */
#include "content/shop/ShopContent.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentFolder.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"

namespace content {
namespace {

// The authored forms: enumerations and items by name.
struct PackItemRecord {
    std::string item;
    int32_t count = 0;
};
DRIFTWOOD_FIELDS(PackItemRecord, item, count)

struct ItemPackRecord {
    std::string itemPackType;
    std::vector<PackItemRecord> items;
    int32_t pricePack = 0;
    int32_t playerLevelNeed = 0;
    bool isTopSale = false;
};
DRIFTWOOD_FIELDS(ItemPackRecord, itemPackType, items, pricePack, playerLevelNeed, isTopSale)

struct PearlPackRecord {
    std::string perlsPackShopType;
    bool isTopSale = false;
    bool visible = false;
    int32_t countPearls = 0;
    int32_t bonus = 0;
};
DRIFTWOOD_FIELDS(PearlPackRecord, perlsPackShopType, isTopSale, visible, countPearls, bonus)

struct ExchangePackRecord {
    std::string packType;
    bool isTopSale = false;
    bool visible = false;
    int32_t countPearls = 0;
    int32_t bonus = 0;
    int32_t price = 0;
};
DRIFTWOOD_FIELDS(ExchangePackRecord, packType, isTopSale, visible, countPearls, bonus, price)

struct PacksRecord {
    std::vector<ItemPackRecord> itemPacks;
    std::vector<PearlPackRecord> pearlPacks;
    std::vector<ExchangePackRecord> exchangePacks;
};
DRIFTWOOD_FIELDS(PacksRecord, itemPacks, pearlPacks, exchangePacks)

struct EventCountRecord {
    std::string eventType;
    int32_t count = 0;
};
DRIFTWOOD_FIELDS(EventCountRecord, eventType, count)

struct OfferRecord {
    std::string type;
    int32_t durationInSeconds = 0;
    bool activateOnce = false;
    // Starts as true, unlike the other flags, so this is the value that holds where the reader
    // sets nothing.
    bool startOnlyIfNoOtherOffers = true;
    bool resetEventCountOnNewGameEvent = false;
    std::vector<EventCountRecord> eventCountToActivate;
};
DRIFTWOOD_FIELDS(OfferRecord, type, durationInSeconds, activateOnce, startOnlyIfNoOtherOffers,
                 resetEventCountOnNewGameEvent, eventCountToActivate)

std::filesystem::path ShopFile(const char* name) {
    // Needs a current app, since the content folder is found through it.
    return ContentFolder(engine::App::Current()) / "data" / "shop" / name;
}

// Returns a record in every case. An unreadable file gives the default one, so the callers' loops
// have nothing to go through; text that fails to parse gives whatever was filled in before the
// failure.
template <class T>
T ReadRecord(const std::filesystem::path& file) {
    T record{};
    const std::optional<std::string> text = engine::files::ReadAllText(file);
    // Tested besides the reader's result, because a message counts as a problem even when the read
    // succeeds. Such a record is logged and still used.
    std::string error;
    if (!text)
        engine::LogError("Shop content: cannot read " + file.string());
    else if (!engine::DeserializeRecord(*text, record, &error) || !error.empty())
        engine::LogError("Shop content: " + file.string() + " is not valid" +
                         (error.empty() ? "" : ": " + error));
    return record;
}

// Turns a name into its enumerator. An unknown name is logged with the file it came from and gives
// an empty optional, which the callers take as the sign to skip.
template <engine::NamedEnum E>
std::optional<E> Named(const std::string& name, const std::filesystem::path& file) {
    const std::optional<E> value = engine::ParseEnum<E>(name);
    if (!value) engine::LogError("Shop content: " + file.string() + " names unknown \"" + name + "\"");
    return value;
}

}  // namespace

void SetUpShopPacks(MoneyManager& money) {
    const std::filesystem::path file = ShopFile("packs.json");
    const PacksRecord record = ReadRecord<PacksRecord>(file);
    money._itemsPack.clear();
    for (const ItemPackRecord& entry : record.itemPacks) {
        const auto type = Named<ItemPackType>(entry.itemPackType, file);
        // Without a type the whole pack is dropped, items included, while an unknown item inside a
        // known pack costs just that item. Three items with one misspelt leave a pack of two at
        // the unchanged price.
        if (!type) continue;
        ItemsPack pack{.itemPackType = *type,
                       .pricePack = entry.pricePack,
                       .playerLevelNeed = entry.playerLevelNeed,
                       .isTopSale = entry.isTopSale};
        for (const PackItemRecord& item : entry.items)
            if (const auto itemType = Named<Torvane::ItemType>(item.item, file))
                pack.PackItems.push_back({*itemType, item.count});
        money._itemsPack.push_back(std::move(pack));
    }
    money.pearlPacks.clear();
    // The pearl and exchange packs are filled by position, so the values must stand in the order
    // of the target struct's members. Neighbours of the same type, such as the two flags, could be
    // swapped without an error from the compiler.
    for (const PearlPackRecord& entry : record.pearlPacks)
        if (const auto type = Named<PerlsPackShopType>(entry.perlsPackShopType, file))
            money.pearlPacks.push_back(
                {*type, entry.isTopSale, entry.visible, entry.countPearls, entry.bonus});
    money._exchangePacks.clear();
    for (const ExchangePackRecord& entry : record.exchangePacks)
        if (const auto type = Named<ShellPearlsPackShopType>(entry.packType, file))
            money._exchangePacks.push_back(
                {*type, entry.isTopSale, entry.visible, entry.countPearls, entry.bonus, entry.price});
    // Must come after the lists are filled, because the default texts are made from them; called
    // earlier, it would find them empty.
    money.GetRemoteItemPackData();
}

void SetUpSmartOffers(SmartOfferItemsController& offers) {
    using Torvane::Shop::SmartOffers::SmartOfferType;
    const std::filesystem::path file = ShopFile("offers.json");
    offers.smartOffersSettings.clear();
    // The file is a bare list at its top, without an enclosing record like that of the packs. The
    // temporary vector is itself the loop's range, so it lives until the loop ends.
    for (const OfferRecord& entry : ReadRecord<std::vector<OfferRecord>>(file)) {
        const auto type = Named<SmartOfferType>(entry.type, file);
        if (!type) continue;
        SmartOfferItemsController::Settings settings{
            .type = *type,
            .durationInSeconds = entry.durationInSeconds,
            .activateOnce = entry.activateOnce,
            .startOnlyIfNoOtherOffers = entry.startOnlyIfNoOtherOffers,
            .resetEventCountOnNewGameEvent = entry.resetEventCountOnNewGameEvent};
        // An unknown event drops only its own condition: with two events listed and one misspelt,
        // the offer is left with the other.
        for (const EventCountRecord& need : entry.eventCountToActivate)
            if (const auto eventType = Named<Torvane::Shop::OfferEventType>(need.eventType, file))
                settings.eventCountToActivate.push_back({*eventType, need.count});
        offers.smartOffersSettings.push_back(std::move(settings));
    }
}

}  // namespace content
