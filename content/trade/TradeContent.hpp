#pragma once

namespace engine {
class App;
}

namespace content {

inline constexpr const char* kTradeShipDovoTemplate = "Transport/TradeShipDovo";
inline constexpr const char* kTradeGoodsTemplate = "Trade/Goods";

// The trader's raft with its stands and boarding box, and the goods laid out on the stands.
void RegisterTrade(engine::App& app);

}  // namespace content
