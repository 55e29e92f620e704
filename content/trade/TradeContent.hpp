#pragma once

class AssetsPreloader;
namespace engine {
class App;
}

namespace content {

inline constexpr const char* kTradeShipDovoTemplate = "Transport/TradeShipDovo";
inline constexpr const char* kTradeGoodsTemplate = "Trade/Goods";
// The items the trader can like or dislike, with their prices.
inline constexpr const char* kTradeDovoMentionItemsAsset = "TradeDovoMentionItems";
inline constexpr const char* kMannequinManTemplate = "Trade/MannequinMan";
inline constexpr const char* kMannequinWomanTemplate = "Trade/MannequinWoman";

// The trader's raft with its stands, boarding box, captain, mannequin places and seasonal looks;
// the goods laid out on the stands; the two mannequins with their cosmetic items, in the catalog.
void RegisterTrade(engine::App& app);
// The mannequins among the preloader's downloadable templates.
void AddTradeAssets(AssetsPreloader& preloader);

}  // namespace content
