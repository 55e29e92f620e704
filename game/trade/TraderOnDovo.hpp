#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/items/ItemType.hpp"
#include "game/trade/TradeDovoMentionItems.hpp"
#include "game/trade/TradeItemModel.hpp"
#include "game/trade/TradeMentionData.hpp"

namespace Torvane::UI::Database {
struct BaseItem;
}
namespace Torvane::AI::Traders {
class TraderChristmas;
}
class DummyTrade;
class TradeItemPlace;

#define TRADE_MENTION_STATUSES(X) \
    X(None, 0)                    \
    X(Positive, 1)                \
    X(Negative, 2)
DRIFTWOOD_ENUM(TradeMentionStatus, int32_t, TRADE_MENTION_STATUSES)
#undef TRADE_MENTION_STATUSES

// The trader on his raft: lays out the goods of a visit on the stands, keeps his likes and dislikes
// and prices what players sell him. The room's master streams the visit's seed, so every peer
// generates the same likes from it; the goods depend on each peer's own player.
class TraderOnDovo : public engine::Behaviour, public engine::StreamObserver {
public:
    static constexpr int32_t kFirstStaticId = -2147483647 - 1;
    static constexpr size_t kLikedCount = 3;
    static constexpr size_t kMentionedCount = 6;

    std::string tradeItemTemplate;  // the goods object created on each place
    std::vector<engine::Ref<TradeItemPlace>> tradePlaces;
    bool canBuyCustomization = true;
    engine::Ref<::DummyTrade> DummyTrade;  // the mannequins
    bool canBuyFlayer = true;
    bool welcomeDialogSpoken = false;
    std::vector<TradeDovoMentionItem> tradeDovoMentionItems;  // the rows of the authored list
    std::optional<TradeMentionData> currentMention;
    std::optional<TradeMentionData> nextMention;
    engine::Ref<Torvane::AI::Traders::TraderChristmas> TraderChristmas;
    int32_t generateSeed = -1;
    uint8_t customizationSexType = 0;
    std::array<Torvane::ItemType, 6> islandScannerItems{
        Torvane::ItemType::IslandScannerSupplyPower, Torvane::ItemType::IslandScannerMicrowave,
        Torvane::ItemType::IslandScannerMonitor,     Torvane::ItemType::IslandScannerPrinter,
        Torvane::ItemType::IslandScannerRadio,       Torvane::ItemType::IslandScannerUmbrella};

    // The trader the local player last talked with or whose bin it used, per app; none after the
    // bin window closes.
    static engine::Ref<TraderOnDovo>& LastInteraction();

    // A visit starts: its seed is the whole seconds since the game started.
    void OnStartMovement();
    void Init(int32_t seed);

    // The scanner blueprint while not learned, two or three scanner parts the player lacks, then
    // the shuffled goods.
    std::vector<std::shared_ptr<const Torvane::UI::Database::BaseItem>> GetItemsSale() const;
    void GenerateItems();
    // Logs the item types of the goods a visit would lay out, one per line; a diagnostics aid.
    void TestSaleItems() const;
    // Saved goods back on their places; a model with its place out of range, an unknown item or a
    // negative count or price is skipped with an error.
    void LoadItems(const std::vector<TradeItemModel>& models);
    // The goods still on the stands, in place order.
    std::vector<TradeItemModel> GetTradeItems() const;

    // Positive or Negative when the current mention lists the item so; None otherwise and without one.
    TradeMentionStatus GetMoodForItem(Torvane::ItemType item) const;
    const TradeDovoMentionItem* GetInfluenceMoodItem(Torvane::ItemType item) const;
    // What the trader pays for that many units: one shell pearl each unless he has a price for it.
    int32_t GetPealShellFor(Torvane::ItemType item, int32_t count) const;
    void GenerateMentionForItems();
    TradeMentionData GetRandomMentionItem(int32_t seed) const;
    void SetCurrentMentionItems(const std::optional<TradeMentionData>& data) { currentMention = data; }
    void SetNextMentionItems(const std::optional<TradeMentionData>& data) { nextMention = data; }
    void ClearMentionItems();
    // The mannequin of the sex first chosen (the host's) wears an item drawn with the seed.
    void GenerateCustomizationItem(int32_t seed);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void OnDisable() override { generateSeed = -1; }

private:
    // Puts a new goods object on the place.
    void PlaceGoods(size_t place, Torvane::ItemType item, int32_t count, int32_t price,
                    const std::string& data);
    // A used-up flyer from an earlier visit leaves the local player's inventory.
    void RemoveOneFlyer() const;
};
