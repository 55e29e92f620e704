/*
 * Turns the JSON files under data/player into the game's player assets and fits a player's root
 * with the components that use them. RegisterPlayerAssets stores one loader per asset name;
 * AddPlayerVitals later asks for assets by those names, so registration has to come first. Loaders
 * read a plain record, then translate its item and action names into enum values. Bad data is
 * logged and replaced by defaults or skipped, so one faulty entry does not cost the rest of its
 * file.
 */
#include "content/player/PlayerContent.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentFolder.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/player/Player.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/buffs/PoisonBuff.hpp"
#include "game/player/buffs/PoisonBuffView.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/player/food/FoodBalance.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/player/stats/GenItemInfo.hpp"
#include "game/player/stats/PlayerLevels.hpp"
#include "game/player/stats/PlayerStats.hpp"
#include "game/player/stats/UIColors.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"

namespace content {

using Torvane::ItemType;

namespace {

// These names are the link between Register and Asset: both use the same constant, so a rename
// here stays consistent. The two poison names are also handed to the PoisonBuffConfig objects.
constexpr const char* kPlayerStats = "PlayerStats";
constexpr const char* kPlayerLevels = "PlayerLevels";
constexpr const char* kFoodBalance = "FoodBalance";
constexpr const char* kPoisonConfig = "PoisonBuffConfig";
constexpr const char* kPoisonConfigPvP = "PoisonBuffConfigPvP";
constexpr const char* kGenItemInfo = "GenItemInfo";
constexpr const char* kUIColors = "UIColors";

// The authored forms: items and actions by name.
struct ExpRecord {
    std::string action;
    int32_t countExp = 0;
};
DRIFTWOOD_FIELDS(ExpRecord, action, countExp)

struct SaturabilityRecord {
    std::string name;
    std::string item;
    float waterChanged = 0.0f;
    float foodChanged = 0.0f;
    float healthChanged = 0.0f;
};
DRIFTWOOD_FIELDS(SaturabilityRecord, name, item, waterChanged, foodChanged, healthChanged)

struct FoodBalanceRecord {
    // Defaults here are what the game gets when the file cannot be read: 0.5 for this value and an
    // empty food list.
    float saturationSittingMultiplayer = 0.5f;
    std::vector<SaturabilityRecord> foodSaturabilities;
};
DRIFTWOOD_FIELDS(FoodBalanceRecord, saturationSittingMultiplayer, foodSaturabilities)

struct PoisonRecord {
    float duration = 0.0f;
    float damage = 0.0f;
    // Starts at 1 and not 0, so a missing poison file gives configs with no duration and no damage
    // but still a non-zero tick.
    float tickTime = 1.0f;
};
DRIFTWOOD_FIELDS(PoisonRecord, duration, damage, tickTime)

struct PoisonConfigsRecord {
    // One file carries both variants, and MakePoisonConfig picks one of them per asset.
    PoisonRecord config;
    PoisonRecord pvpConfig;
};
DRIFTWOOD_FIELDS(PoisonConfigsRecord, config, pvpConfig)

struct GenItemRecord {
    std::string itemType;
    int32_t minCount = 0;
    int32_t maxCount = 0;
};
DRIFTWOOD_FIELDS(GenItemRecord, itemType, minCount, maxCount)

struct UIColorsRecord {
    engine::Color goodHealthItem;
    engine::Color normalHealthItem;
    engine::Color badHealthItem;
};
DRIFTWOOD_FIELDS(UIColorsRecord, goodHealthItem, normalHealthItem, badHealthItem)

std::string ReadText(const std::filesystem::path& file) {
    // A failed read is logged here and becomes an empty string, so callers need no error path of
    // their own but cannot tell a missing file from an empty one.
    const auto text = engine::files::ReadAllText(file);
    if (!text) engine::LogError("Player content: cannot read " + file.string());
    return text.value_or(std::string());
}

// Returns a record in every case. Empty text skips parsing and leaves the defaults, which also
// avoids a second log line after ReadText has reported a failed read. A false result or a
// non-empty error message counts as invalid; the record is then returned as the parser left it.
template <class T>
T ReadRecord(const std::filesystem::path& file) {
    T record{};
    std::string error;
    const std::string text = ReadText(file);
    if (!text.empty() && (!engine::DeserializeRecord(text, record, &error) || !error.empty()))
        engine::LogError("Player content: " + file.string() + " is not valid" +
                         (error.empty() ? "" : ": " + error));
    return record;
}

// Looks up an enumerator by its authored name. An unknown name gives an empty optional and a log
// line; the file is passed just for that message.
template <engine::NamedEnum E>
std::optional<E> Named(const std::string& name, const std::filesystem::path& file) {
    const auto value = engine::ParseEnum<E>(name);
    if (!value) engine::LogError("Player content: " + file.string() + " names unknown \"" + name + "\"");
    return value;
}

std::unique_ptr<engine::Object> MakePlayerStats(const std::filesystem::path& folder) {
    auto stats = std::make_unique<PlayerStats>();
    // The text is kept as the default data as well as applied, so the object still holds its
    // starting values in authored form.
    stats->_defaultData = ReadText(folder / "player-stats.json");
    stats->ApplyData(stats->_defaultData);
    return stats;
}

std::unique_ptr<engine::Object> MakePlayerLevels(const std::filesystem::path& folder) {
    auto levels = std::make_unique<PlayerLevels>();
    // The default text is set before the sync call so that it is already in place when the sync
    // runs.
    levels->_defaultServerData = ReadText(folder / "player-levels.json");
    levels->SyncWithRemoteServer();
    const auto file = folder / "exp-for-action.json";
    // Entries with an unknown action are dropped and the others keep their order: three records
    // with one misspelt action leave two. Repeated actions are not merged.
    for (const ExpRecord& record : ReadRecord<std::vector<ExpRecord>>(file))
        if (const auto action = Named<AddExpType>(record.action, file))
            levels->expForAction.push_back({*action, record.countExp});
    return levels;
}

std::unique_ptr<engine::Object> MakeFoodBalance(const std::filesystem::path& folder) {
    auto balance = std::make_unique<FoodBalance>();
    const auto file = folder / "food-balance.json";
    const auto record = ReadRecord<FoodBalanceRecord>(file);
    balance->saturationSittingMultiplayer = record.saturationSittingMultiplayer;
    // The entry's own name is carried over as free text; just the item has to match an ItemType,
    // or the entry is left out.
    for (const SaturabilityRecord& entry : record.foodSaturabilities)
        if (const auto item = Named<ItemType>(entry.item, file))
            balance->foodSaturabilities.push_back(
                {entry.name, *item, {entry.waterChanged, entry.foodChanged, entry.healthChanged}});
    return balance;
}

// Called once per variant, so loading both poison assets reads poison-buff.json twice. The flag
// picks the record and the object's name together, which keeps the name equal to the one it is
// registered under.
std::unique_ptr<engine::Object> MakePoisonConfig(const std::filesystem::path& folder, bool pvp) {
    const auto record = ReadRecord<PoisonConfigsRecord>(folder / "poison-buff.json");
    const PoisonRecord& chosen = pvp ? record.pvpConfig : record.config;
    auto config = std::make_unique<PoisonBuffConfig>(pvp ? kPoisonConfigPvP : kPoisonConfig);
    config->duration = chosen.duration;
    config->damage = chosen.damage;
    config->tickTime = chosen.tickTime;
    return config;
}

}  // namespace

// Takes the full file path, unlike the loaders that take a folder, and stands outside the unnamed
// namespace so that other source files can call it.
std::unique_ptr<engine::Object> MakeGenItemInfo(const std::filesystem::path& file) {
    auto info = std::make_unique<GenItemInfo>();
    for (const GenItemRecord& entry : ReadRecord<std::vector<GenItemRecord>>(file))
        if (const auto item = Named<ItemType>(entry.itemType, file))
            info->ItemsGenInfos.push_back({*item, entry.minCount, entry.maxCount});
    return info;
}

namespace {

std::unique_ptr<engine::Object> MakeUIColors(const std::filesystem::path& folder) {
    auto colors = std::make_unique<UIColors>();
    const auto record = ReadRecord<UIColorsRecord>(folder / "ui-colors.json");
    colors->goodHealthItem = record.goodHealthItem;
    colors->normalHealthItem = record.normalHealthItem;
    colors->badHealthItem = record.badHealthItem;
    return colors;
}

// The cast yields null if the loaded object is not a T, so a name paired with the wrong type gives
// an empty reference here and not a wrongly typed one.
template <class T>
engine::Ref<T> Asset(const char* name) {
    return engine::Ref<T>(dynamic_cast<T*>(z_BuiltInAssets::Current().Load(name)));
}

// The arms' pose while eating each hand view.
void SetEatPoses(Player& player) {
    // Pairs a hand view with the item whose number becomes its eatAnimType; the FishMeet view, for
    // example, gets the value of CookedFish. Views the player lacks are skipped, so they have to
    // be assigned before this runs.
    const std::pair<engine::Ref<HandFoodItem> Player::*, ItemType> poses[] = {
        {&Player::FishMeet, ItemType::CookedFish},
        {&Player::SharkMeet, ItemType::CookedShark},
        {&Player::cupWater, ItemType::CupFull},
        {&Player::bottleWater, ItemType::WaterBottle},
        {&Player::CoconatOpen, ItemType::Coconut_Open},
        {&Player::Carrot, ItemType::Carrot},
        {&Player::Cabbage, ItemType::Cabbage},
        {&Player::CoockedPotato, ItemType::CookedPotato},
        {&Player::cannedFoodHand, ItemType::CannedFood},
        {&Player::Bandage, ItemType::Bandage},
        {&Player::animalMeat, ItemType::CoockedCabanMeat},
        {&Player::bread, ItemType::Bread},
    };
    for (const auto& [view, pose] : poses)
        if (const auto& food = player.*view) food->eatAnimType = static_cast<int32_t>(pose);
}

}  // namespace

void RegisterPlayerAssets(engine::App& app) {
    const std::filesystem::path folder = ContentFolder(app) / "data" / "player";
    z_BuiltInAssets& assets = app.statics().Get<z_BuiltInAssets>();
    // The loaders capture the folder by value because they are kept after this function has
    // returned.
    assets.Register(kPlayerStats, [folder] { return MakePlayerStats(folder); });
    assets.Register(kPlayerLevels, [folder] { return MakePlayerLevels(folder); });
    assets.Register(kFoodBalance, [folder] { return MakeFoodBalance(folder); });
    assets.Register(kPoisonConfig, [folder] { return MakePoisonConfig(folder, false); });
    assets.Register(kPoisonConfigPvP, [folder] { return MakePoisonConfig(folder, true); });
    assets.Register(kGenItemInfo, [folder] { return MakeGenItemInfo(folder / "gen-item-info.json"); });
    assets.Register(kUIColors, [folder] { return MakeUIColors(folder); });
}

void AddPlayerVitals(engine::SceneObject& root, Player& player) {
    // The root must already carry CharacterStats: it is dereferenced unchecked, while the other
    // components used here are added by this function.
    CharacterStats& stats = *root.GetComponent<CharacterStats>();
    stats._playerStats = Asset<PlayerStats>(kPlayerStats);
    stats.playerLevelsData = Asset<PlayerLevels>(kPlayerLevels);
    root.AddComponent<PlayerFoodController>().FoodBalance = Asset<FoodBalance>(kFoodBalance);
    PlayerDamagable& damagable = root.AddComponent<PlayerDamagable>();
    damagable.player = player;
    PoisonBuffView& view = root.AddComponent<PoisonBuffView>();
    PoisonBuff& poison = root.AddComponent<PoisonBuff>();
    // The buff gets both configs, along with the damage and view components added just above,
    // before it is put on the entity's buff list, so it is fully wired by the time it is listed.
    poison.config = Asset<PoisonBuffConfig>(kPoisonConfig);
    poison.pvpConfig = Asset<PoisonBuffConfig>(kPoisonConfigPvP);
    poison.damagable = damagable;
    poison.view = view;
    root.AddComponent<BuffableEntity>().buffList.push_back(engine::Ref<BaseBuff>(poison));
    SetEatPoses(player);
}

}  // namespace content
