/*
 * Connects the captain's conversation with the game. StartTraderConversation refreshes the
 * dialogue variables, records who is talking and starts the dialogue, whose lines then call back
 * into DialogManagerUtils by the names registered in Awake. Those functions work on the recorded
 * instigator and on the trader in TraderOnDovo::LastInteraction, so both must be written before
 * the conversation runs. They check what they need and do nothing, or answer with a default, when
 * a part is absent.
 */
#include "game/guided/DialogManagerUtils.hpp"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "game/guided/DialogGoodbyeRPCs.hpp"
#include "game/guided/DialogTraderFlags.hpp"
#include "game/items/ItemToasts.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/TradeGiving.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/IslandRouteListFactory.hpp"
#include "game/world/ai/NPC.hpp"

namespace Torvane::DialogSystem {

namespace {

using Member = void (DialogManagerUtils::*)();
using Query = bool (DialogManagerUtils::*)() const;

// The dialogue functions by the names the conversation calls them.
const std::pair<const char*, Member> kFunctions[] = {
    {"BuyFlayer", &DialogManagerUtils::BuyFlayer},
    {"SayGoodbayTradeDovo", &DialogManagerUtils::SayGoodbayTradeDovo},
    {"SetTutorialTradeComplete", &DialogManagerUtils::SetTutorialTradeComplete},
    {"DisableWelcomeDialog", &DialogManagerUtils::DisableWelcomeDialog},
    {"TakeIslandList", &DialogManagerUtils::TakeIslandList},
};
// Queries are const and return a bool to the conversation, so they have a table and a registration
// call of their own.
const std::pair<const char*, Query> kQueries[] = {
    {"CanBuyFlayerCaptain", &DialogManagerUtils::CanBuyFlayerCaptain},
    {"NeedTutorial", &DialogManagerUtils::NeedTutorial},
    {"SpokenWelcomeDialog", &DialogManagerUtils::SpokenWelcomeDialog},
};

TraderOnDovo* LastTrader() {
    return TraderOnDovo::LastInteraction().get();
}

void ShowToast(const std::string& key) {
    if (auto* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(engine::Localization::Current().GetText(key));
}

}  // namespace

void DialogManagerUtils::Awake() {
    Singleton::Awake();
    // Only the instance the singleton holds registers. A duplicate returns with registered_ still
    // false, so its OnDestroy leaves the live instance's names in place.
    if (Instance() != this) return;
    engine::DialogueSystem& dialogue = engine::DialogueSystem::Current();
    // The callbacks hold a plain `this`, which is why OnDestroy must take the names out before the
    // object is gone.
    for (const auto& [name, member] : kFunctions)
        dialogue.RegisterFunction(name, [this, member] { (this->*member)(); });
    for (const auto& [name, query] : kQueries)
        dialogue.RegisterQuery(name, [this, query] { return (this->*query)(); });
    registered_ = true;
}

void DialogManagerUtils::OnDestroy() {
    if (!registered_) return;
    engine::DialogueSystem& dialogue = engine::DialogueSystem::Current();
    for (const auto& [name, member] : kFunctions) dialogue.UnregisterFunction(name);
    for (const auto& [name, query] : kQueries) dialogue.UnregisterFunction(name);
    registered_ = false;
}

void DialogManagerUtils::SyncDialogueVariables() {
    MoneyManager* money = MoneyManager::Instance();
    engine::DialogueSystem& dialogue = engine::DialogueSystem::Current();
    // The variable is a copy of the balance, not a live link, so this has to run again after a
    // payment. Without a MoneyManager it reads 0.
    dialogue.SetVariable("TradeMoney", money ? money->GetMoneyShell() : 0);
    dialogue.SetVariable("FlayerPrice", flayerPrice);
}

void DialogManagerUtils::WriteInstigator(Player& player, TraderOnDovo& trader, NPC& character) {
    instigator = player;
    TraderOnDovo::LastInteraction() = trader;
    npc = character;
}

bool DialogManagerUtils::CanBuyFlayerCaptain() const {
    const TraderOnDovo* trader = LastTrader();
    MoneyManager* money = MoneyManager::Instance();
    // In whole shells this means at least the price: 100 passes, 99 does not.
    return trader && trader->canBuyFlayer && money && money->GetMoneyShell() > flayerPrice - 1;
}

bool DialogManagerUtils::NeedTutorial() const {
    // A missing player or missing stats count as a tutorial still to be done.
    return !instigator || !instigator->Stats || !instigator->Stats->completeTutorialSailman;
}

void DialogManagerUtils::SetTutorialTradeComplete() {
    if (!instigator || !instigator->Stats) return;
    // Set before GetSaveData is called, so the data handed to the save manager is taken after the
    // change.
    instigator->Stats->completeTutorialSailman = true;
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        saves->UpdatePlayerSaveData(instigator->GetSaveData());
}

bool DialogManagerUtils::SpokenWelcomeDialog() const {
    const TraderOnDovo* trader = LastTrader();
    return trader && trader->welcomeDialogSpoken;
}

void DialogManagerUtils::BuyFlayer() {
    TraderOnDovo* trader = LastTrader();
    if (!trader || !instigator || !instigator->Inventory) return;
    PlayerInventory& inventory = *instigator->Inventory;
    // Space is checked before money, and both before the first change, so a refused purchase costs
    // nothing and leaves the offer open.
    if (!inventory.HasFreeSpace(ItemType::Flyer, 1)) {
        ShowInventoryFullToast();
        return;
    }
    MoneyManager* money = MoneyManager::Instance();
    if (!money || !money->HasMoneyShell(flayerPrice)) {
        ShowToast("TopMessages/NotEnoughShells");
        return;
    }
    money->ClaimMoneyShell(flayerPrice, true);
    // From here CanBuyFlayerCaptain refuses this trader until the flag is set again. The setter
    // also updates the dialogue variable, which a direct write to the field would leave behind.
    SetCanBuyFlayer(*trader, false);
    // The payment changed the balance, so TradeMoney is refreshed for the lines that follow.
    SyncDialogueVariables();
    // The flyer tells what the next trader will value.
    const std::string data = engine::SerializeRecord(trader->nextMention.value_or(TradeMentionData{}));
    trade::GiveOrDrop(inventory, ItemType::Flyer, 1, 0, data);
}

void DialogManagerUtils::SayGoodbayTradeDovo() {
    // The channel sends only from a guest. The mark on this peer's own raft is made in either
    // case, and offline or on the master it does the whole job.
    if (Player* local = Player::Instance())
        if (auto* channel = local->GetComponent<DialogGoodbyeRPCs>()) channel->SayGoodbayTradeDovo();
    MarkTradeDovoGoodbye();
}

void DialogManagerUtils::DisableWelcomeDialog() {
    if (TraderOnDovo* trader = LastTrader()) SetWelcomeDialogSpoken(*trader, true);
}

void DialogManagerUtils::TakeIslandList() {
    if (!LastTrader() || !instigator || !instigator->Inventory) return;
    // The route is drawn anew on each call and travels with the page as its serialized data.
    const IslandRouteListData route =
        IslandRouteListFactory::GetRandomIslandRouteList(IslandRouteListData::IslandType::Island1);
    // Without room the page lands in front of the player.
    trade::GiveOrDrop(*instigator->Inventory, ItemType::IslandScannerRoutePageSmall, 1, 1,
                      engine::SerializeRecord(route));
}

bool StartTraderConversation(Player& player, TraderOnDovo& trader, NPC& captain) {
    DialogManagerUtils* utils = DialogManagerUtils::Instance();
    if (!utils) {
        engine::LogError("There is no DialogManagerUtils: the captain's conversation cannot start");
        return false;
    }
    // Variables and instigator come before the start, because the first lines may already read or
    // call them; otherwise they would meet the values of the previous talk. They stay written even
    // when the conversation does not start.
    DialogManagerUtils::SyncDialogueVariables();
    SyncTraderDialogueVariables(trader);
    utils->WriteInstigator(player, trader, captain);
    return engine::DialogueSystem::Current().StartConversation(kSailmanDialogue, player.transform(),
                                                               captain.transform());
}

}  // namespace Torvane::DialogSystem
