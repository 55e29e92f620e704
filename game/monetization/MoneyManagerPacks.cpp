/*
 * Finds the shop's packs by type and overwrites their amounts from three remote variables. Each
 * variable is read as a JSON array, turned into remote forms and matched by type against the packs
 * already held, so remote data changes packs but never adds or removes one. A bad array leaves its
 * own group as it was, and the other groups are still read. The default texts handed to the remote
 * lookup are the same packs written out as JSON.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

template <class Pack, class Type>
const Pack* FirstOfType(const std::vector<Pack>& packs, Type type, Type Pack::*member) {
    // With two packs of one type the first wins. The pointer leads into the vector itself, so it
    // holds only until that vector is resized or replaced.
    const auto found = std::ranges::find(packs, type, member);
    return found == packs.end() ? nullptr : &*found;
}

// The remote variable as a JSON array of remote forms; none, logged, when it is not one.
template <class Element>
std::optional<std::vector<Element>> ReadRemoteArray(const char* key, const std::string& defaultText) {
    const std::string text = RemoteConfig::GetString(key, defaultText);
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json || !json->is_array()) {
        engine::LogError(std::string("The remote variable ") + key +
                         " is not a JSON array, the packs stay as they are" +
                         (error.empty() ? "" : ": " + error));
        return std::nullopt;
    }
    engine::JsonProblems problems;
    // One problem anywhere rejects the whole array, so a half-read list never reaches the packs;
    // only the first problem is logged.
    std::vector<Element> elements = engine::FromJson<std::vector<Element>>(*json, &problems);
    if (!problems.empty()) {
        engine::LogError(std::string("The remote variable ") + key +
                         " does not hold packs, they stay as they are: " + problems.front());
        return std::nullopt;
    }
    return elements;
}

bool AnyNegative(const char* key, std::initializer_list<int32_t> amounts) {
    // Zero passes: {100, 0} is accepted, while {100, -5} is reported and its pack skipped.
    if (std::ranges::none_of(amounts, [](int32_t amount) { return amount < 0; })) return false;
    engine::LogWarning(std::string("The remote variable ") + key +
                       " has a pack with a negative amount; it is skipped");
    return true;
}

template <class Pack>
std::string RemoteText(const std::vector<Pack>& packs) {
    // Writes the same remote form that the loading reads back, so a default text parses like a
    // remote one.
    engine::Json array = engine::Json::array();
    for (const Pack& pack : packs) array.push_back(engine::ToJson(pack.GetSaveData()));
    return engine::WriteJson(array);
}

}  // namespace

const ItemsPack* MoneyManager::GetPack(ItemPackType type) const {
    return FirstOfType(_itemsPack, type, &ItemsPack::itemPackType);
}

const PerlsPack* MoneyManager::GetPearlsPack(PerlsPackShopType type) const {
    return FirstOfType(pearlPacks, type, &PerlsPack::perlsPackShopType);
}

const ShellPearlsPack* MoneyManager::GetShellPearlPack(ShellPearlsPackShopType type) const {
    return FirstOfType(_exchangePacks, type, &ShellPearlsPack::packType);
}

ShopWindow* MoneyManager::CurrentShopWindow() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui ? ui->shopWindow.get() : nullptr;
}

engine::Task<> MoneyManager::InitInternal() {
    // Nothing is awaited here, so the packs are already updated when the task completes.
    LoadConfigFromRemoteServer();
    co_return;
}

void MoneyManager::LoadConfigFromRemoteServer() {
    constexpr const char* kItems = "Shop_ItemsPack";
    if (const auto elements = ReadRemoteArray<ItemsPackSaveData>(kItems, _defaultItemsPackRemote))
        for (const ItemsPackSaveData& element : *elements) {
            // The check comes before any assignment, so a refused element leaves its pack wholly
            // unchanged.
            if (AnyNegative(kItems, {element.pricePack})) continue;
            // Every pack of the type is updated, not just the first. If the array names a type
            // twice, the later element stays; a type with no pack here changes nothing.
            for (ItemsPack& pack : _itemsPack)
                if (pack.itemPackType == element.itemPackType) pack.pricePack = element.pricePack;
        }
    constexpr const char* kPearls = "Shop_PearlPack";
    if (const auto elements = ReadRemoteArray<PearlsPackSaveData>(kPearls, _defaultPearlPackRemote))
        for (const PearlsPackSaveData& element : *elements) {
            // A count of 100 with a bonus of -5 drops both numbers: the 100 is not taken either.
            if (AnyNegative(kPearls, {element.countPearls, element.bonus})) continue;
            for (PerlsPack& pack : pearlPacks)
                if (pack.perlsPackShopType == element.perlsPackShopType) {
                    pack.countPearls = element.countPearls;
                    pack.bonus = element.bonus;
                    pack.isTopSale = element.isTopSale;
                }
        }
    constexpr const char* kExchange = "Shop_ShellPearlPack";
    if (const auto elements = ReadRemoteArray<ShellPearlsPackSaveData>(kExchange, _defaultExchangePackRemote))
        for (const ShellPearlsPackSaveData& element : *elements) {
            if (AnyNegative(kExchange, {element.price, element.countPearls, element.bonus})) continue;
            for (ShellPearlsPack& pack : _exchangePacks)
                if (pack.packType == element.packType) {
                    pack.price = element.price;
                    pack.countPearls = element.countPearls;
                    pack.bonus = element.bonus;
                }
        }
}

void MoneyManager::GetRemoteItemPackData() {
    // Takes the packs' present values, so a call after the remote load would write the loaded
    // amounts into the defaults.
    _defaultItemsPackRemote = RemoteText(_itemsPack);
    _defaultPearlPackRemote = RemoteText(pearlPacks);
    _defaultExchangePackRemote = RemoteText(_exchangePacks);
}
