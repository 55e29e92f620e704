/*
 * Turns three JSON lists into shared item objects, craft recipes and building recipes, checking
 * each name on the way. Items are loaded first, because recipes name them and a Resolver turns
 * those names into the loaded objects. A record with a name that cannot be resolved is logged and
 * dropped, and the rest go on loading. RegisterItems then publishes the icons and the translated
 * texts, and registers a template that hands the loaded lists to each database component built
 * from it.
 */
#include "content/items/ItemContent.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "content/ContentFolder.hpp"
#include "content/items/ItemIcons.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/DatabaseItem.hpp"

namespace content {

using Torvane::ItemType;
using Torvane::Building::Enums::BuildItemId;
using Torvane::Database::BuildingReceipt;
using Torvane::UI::Database::BaseItem;
using Torvane::UI::Database::CraftReceipt;
using Torvane::UI::Database::UnlockDescriptionMessageType;

namespace {

// The authored forms: items and building types by name.
struct ItemRecord {
    bool includeBuild = true;
    std::string itemType;
    std::string localizedKey;
    bool isBuilding = false;
    // MakeItem forces this into the range 1 to kLargestStack, and to 1 for tools.
    int32_t maxStack = 1;
    bool canBuyTradeDovo = false;
    BaseItem::TradeDovoInfo tradeInfo;
};
DRIFTWOOD_FIELDS(ItemRecord, includeBuild, itemType, localizedKey, isBuilding, maxStack, canBuyTradeDovo,
                 tradeInfo)

struct InputRecord {
    // The name of an ItemType value; the item must also have a definition, or the recipe that uses
    // it is dropped.
    std::string item;
    int32_t count = 0;
};
DRIFTWOOD_FIELDS(InputRecord, item, count)

struct CraftRecord {
    std::string id;
    std::vector<InputRecord> inputs;
    std::string output;
    int32_t minLevelRequired = 0;
    bool needBlueprint = false;
    std::vector<std::string> drafts;
    // Must name a value of UnlockDescriptionMessageType, since CopyLocks rejects the whole recipe
    // otherwise.
    std::string descriptionMessageType = "None";
    bool canBuyBlueprintPC = false;
    int32_t priceUnlockedPC = 0;
    bool canBuyBlueprintMobile = false;
    int32_t priceUnlockedMobile = 0;
    bool canCraftForAds = false;
    int32_t craftForAdsCount = 1;
    int32_t craftForAdsResultCount = 1;
};
DRIFTWOOD_FIELDS(CraftRecord, id, inputs, output, minLevelRequired, needBlueprint, drafts,
                 descriptionMessageType, canBuyBlueprintPC, priceUnlockedPC, canBuyBlueprintMobile,
                 priceUnlockedMobile, canCraftForAds, craftForAdsCount, craftForAdsResultCount)

struct BuildOutputRecord {
    std::string item;
    std::string buildItemId;
};
DRIFTWOOD_FIELDS(BuildOutputRecord, item, buildItemId)

struct BuildingRecord {
    std::string id;
    std::vector<InputRecord> inputs;
    BuildOutputRecord output;
    int32_t minLevelRequired = 0;
    bool needBlueprint = false;
    std::vector<std::string> drafts;
    bool canBuyBlueprintPC = false;
    int32_t priceUnlockedPC = 0;
    bool canBuyBlueprintMobile = false;
    // Starts at 1250, while the same field of CraftRecord starts at 0.
    int32_t priceUnlockedMobile = 1250;
    bool canUnlockForAds = false;
    int32_t unlockForAdsCount = 15;
    std::string descriptionMessageType = "None";
};
DRIFTWOOD_FIELDS(BuildingRecord, id, inputs, output, minLevelRequired, needBlueprint, drafts,
                 canBuyBlueprintPC, priceUnlockedPC, canBuyBlueprintMobile, priceUnlockedMobile,
                 canUnlockForAds, unlockForAdsCount, descriptionMessageType)

constexpr int32_t kLargestStack = 255;  // cell quantities travel as bytes

template <class T>
std::vector<T> ReadList(const std::filesystem::path& file) {
    const auto text = engine::files::ReadAllText(file);
    std::vector<T> records;
    std::string error;
    // A file that is missing or cannot be parsed gives an empty list, so callers simply load
    // nothing from it.
    if (!text || !engine::DeserializeRecord(*text, records, &error)) {
        engine::LogError("Items: cannot read " + file.string() + (error.empty() ? "" : ": " + error));
        return {};
    }
    // Parsing can succeed and still leave a message. That is only a warning, and the records are
    // kept.
    if (!error.empty()) engine::LogWarning("Items: " + file.string() + ": " + error);
    return records;
}

template <engine::NamedEnum E>
std::optional<E> Named(const std::string& name, const std::string& where) {
    // Parsing alone is not enough: the result must also be a defined value of the enum. The where
    // text serves only to name the culprit in the log.
    const std::optional<E> value = engine::ParseEnum<E>(name);
    if (!value || !engine::IsDefined(*value)) {
        engine::LogError("Items: " + where + " names unknown \"" + name + "\"");
        return std::nullopt;
    }
    return value;
}

// Finds loaded items by name for the recipes. It indexes the items once, in its constructor, so it
// has to be built after all of them are loaded; items added later would not be found.
class Resolver {
public:
    explicit Resolver(const ItemAssets& assets) {
        // emplace keeps the first entry, so if two definitions share a type, recipes use the
        // earlier one, though both stay in the assets.
        for (const auto& item : assets.items) byType_.emplace(item->itemType, item);
    }

    // Gives null in two cases, each logged once: the name is no ItemType, or the type is known but
    // no loaded item defines it.
    std::shared_ptr<const BaseItem> Item(const std::string& name, const std::string& where) const {
        const auto type = Named<ItemType>(name, where);
        if (!type) return nullptr;
        const auto it = byType_.find(*type);
        if (it != byType_.end()) return it->second;
        engine::LogError("Items: " + where + " uses \"" + name + "\", which has no definition");
        return nullptr;
    }

    // Every input resolved, else nullopt.
    std::optional<std::vector<Torvane::InputItem>> Inputs(const std::vector<InputRecord>& records,
                                                          const std::string& where) const {
        std::vector<Torvane::InputItem> inputs;
        for (const InputRecord& record : records) {
            auto item = Item(record.item, where);
            // One bad input gives up the whole list, because a recipe without it would cost less
            // than was authored.
            if (!item) return std::nullopt;
            inputs.push_back(Torvane::InputItem{std::move(item), record.count});
        }
        return inputs;
    }

    // All or nothing, like Inputs, but a draft needs only a valid ItemType name and no item
    // definition.
    std::optional<std::vector<ItemType>> Drafts(const std::vector<std::string>& names,
                                                const std::string& where) const {
        std::vector<ItemType> drafts;
        for (const std::string& name : names) {
            const auto draft = Named<ItemType>(name, where);
            if (!draft) return std::nullopt;
            drafts.push_back(*draft);
        }
        return drafts;
    }

private:
    std::map<ItemType, std::shared_ptr<const BaseItem>> byType_;
};

template <class Receipt, class Record>
bool CopyLocks(Receipt& receipt, const Record& record, const Resolver& resolver, const std::string& where) {
    // All three lookups run before the test, so a single load can report faults in the drafts, the
    // inputs and the message together. The receipt is written only after the test, so a failure
    // leaves it unchanged. Being a template, it serves both recipe kinds, which need only have
    // fields of the same names.
    auto drafts = resolver.Drafts(record.drafts, where);
    auto inputs = resolver.Inputs(record.inputs, where);
    const auto message = Named<UnlockDescriptionMessageType>(record.descriptionMessageType, where);
    if (!drafts || !inputs || !message) return false;
    receipt.id._id = record.id;
    receipt.inputs = std::move(*inputs);
    receipt.minLevelRequired = record.minLevelRequired;
    receipt.needBlueprint = record.needBlueprint;
    receipt.drafts = std::move(*drafts);
    receipt.descriptionMessageType = *message;
    receipt.canBuyBlueprintPC = record.canBuyBlueprintPC;
    receipt.priceUnlockedPC = record.priceUnlockedPC;
    receipt.canBuyBlueprintMobile = record.canBuyBlueprintMobile;
    receipt.priceUnlockedMobile = record.priceUnlockedMobile;
    return true;
}

std::shared_ptr<const BaseItem> MakeItem(const ItemRecord& record) {
    const auto type = Named<ItemType>(record.itemType, "an item definition");
    if (!type) return nullptr;
    auto item = std::make_shared<BaseItem>();
    item->includeBuild = record.includeBuild;
    item->itemType = *type;
    item->localizedKey = record.localizedKey;
    item->isBuilding = record.isBuilding;
    // An authored 999 becomes 255 and a 0 becomes 1; a tool authored with 20 ends at 1. The
    // comparison below comes after both steps, so each such change is logged, while a tool
    // authored with 1 passes silently.
    item->maxStack = std::clamp(record.maxStack, 1, kLargestStack);
    if (Torvane::Database::DatabaseItem::IsTool(*type)) item->maxStack = 1;
    if (item->maxStack != record.maxStack)
        engine::LogError("Items: " + record.itemType + " has maxStack " + std::to_string(record.maxStack) +
                         ", kept as " + std::to_string(item->maxStack));
    item->canBuyTradeDovo = record.canBuyTradeDovo;
    item->tradeInfo = record.tradeInfo;
    // The picture is made from the authored type name, so an item record needs no image path.
    item->icon = PaintItemIcon(record.itemType);
    return item;
}

}  // namespace

// If items.json cannot be read, the resolver is empty and no recipe finds its output, so all three
// lists come back empty.
ItemAssets LoadItemAssets(const std::filesystem::path& folder) {
    ItemAssets assets;
    for (const ItemRecord& record : ReadList<ItemRecord>(folder / "items.json"))
        if (auto item = MakeItem(record)) assets.items.push_back(std::move(item));

    const Resolver resolver(assets);
    for (const CraftRecord& record : ReadList<CraftRecord>(folder / "craft_receipts.json")) {
        const std::string where = "craft recipe \"" + record.id + "\"";
        auto receipt = std::make_shared<CraftReceipt>();
        receipt->output = resolver.Item(record.output, where);
        // The output is tested first, so a recipe with an unknown output is skipped before its
        // inputs are looked at, and only the output is logged.
        if (!receipt->output || !CopyLocks(*receipt, record, resolver, where)) continue;
        receipt->canCraftForAds = record.canCraftForAds;
        receipt->craftForAdsCount = record.craftForAdsCount;
        receipt->craftForAdsResultCount = record.craftForAdsResultCount;
        assets.craftReceipts.push_back(std::move(receipt));
    }
    for (const BuildingRecord& record : ReadList<BuildingRecord>(folder / "building_receipts.json")) {
        const std::string where = "building recipe \"" + record.id + "\"";
        auto receipt = std::make_shared<BuildingReceipt>();
        receipt->output.item = resolver.Item(record.output.item, where);
        // Looked up before the test on the next line, so a bad item and a bad building type in the
        // same recipe are both logged.
        const auto building = Named<BuildItemId>(record.output.buildItemId, where);
        if (!receipt->output.item || !building || !CopyLocks(*receipt, record, resolver, where)) continue;
        receipt->output.buildItemId = *building;
        receipt->canUnlockForAds = record.canUnlockForAds;
        receipt->unlockForAdsCount = record.unlockForAdsCount;
        assets.buildingReceipts.push_back(std::move(receipt));
    }
    return assets;
}

void RegisterItems(engine::App& app) {
    // The app is made current before the current localization is asked for below.
    app.MakeCurrent();
    const std::filesystem::path data = ContentFolder(app) / "data";
    // The files are read once, here. The assets are constant and shared, so the template can use
    // them long after this function has returned.
    auto assets = std::make_shared<const ItemAssets>(LoadItemAssets(data / "items"));
    // Cells name their pictures.
    for (const auto& item : assets->items)
        if (item->icon) engine::NamedImages::RegisterSprite(item->icon->name(), item->icon);

    using Texts = std::map<std::string, std::string, std::less<>>;
    engine::Localization& localization = engine::Localization::Current();
    for (const engine::Language& language : localization.languages()) {
        const auto file = data / "localization" / "items" / (language.code + ".json");
        // A language without an item text file is skipped silently; only a file that exists but
        // cannot be read is logged as an error.
        if (!std::filesystem::exists(file)) continue;
        Texts texts;
        const auto text = engine::files::ReadAllText(file);
        if (!text || !engine::DeserializeRecord(*text, texts))
            engine::LogError("Items: cannot read the texts of " + file.string());
        else
            localization.AddTexts(language.code, texts);
    }

    // Capturing the shared pointer by value keeps the assets alive as long as the template. Each
    // database gets its own lists, but their entries point to the same items and recipes, so
    // nothing is loaded again for a new database.
    app.templates().Register(kDatabaseItemTemplate, [assets](engine::SceneObject& root) {
        auto& database = root.AddComponent<Torvane::Database::DatabaseItem>();
        database.items = assets->items;
        database.craftReceipts = assets->craftReceipts;
        database.buildingReceipts = assets->buildingReceipts;
    });
}

}  // namespace content
