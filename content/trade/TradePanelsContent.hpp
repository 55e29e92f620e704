#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine
class NPC;
class TraderOnDovo;

namespace content {

inline constexpr const char* kTradeBoardRowTemplate = "Trade/BoardRow";
inline constexpr const char* kTrasherSlotTemplate = "Trade/TrasherSlotUI";
inline constexpr const char* kInventoryTradeSlotTemplate = "Trade/InventoryTradeSlotUI";

// The board rows, the bin's sell cell and the inventory cell of the bin window, and the "Currency"
// sprite sheet of the price texts (index 0 pearls, 1 doubloons, 2 shell pearls).
void RegisterTradePanelTemplates(engine::App& app);
// On the trader's raft body: the bin at the stern's corner, the board beside the stands, each pointing at
// the trader.
void AddTraderBin(engine::SceneObject& body, TraderOnDovo& trader);
void AddTraderBoard(engine::SceneObject& body, TraderOnDovo& trader);
// The captain's body, through which a player starts his conversation.
void AddTraderCaptainUse(engine::SceneObject& captainObject, TraderOnDovo& trader, NPC& captain);
// A wide box around the raft through which a player in sight waves it alongside.
void AddTraderWavePoint(engine::SceneObject& body);
// The HUD's board of likes and dislikes and the price panel, both transparent until asked.
void AddTradePanels(engine::SceneObject& hud);

}  // namespace content
