/*
 * Keeps two trader flags and their dialogue variables equal: the setters write both sides, and
 * SyncTraderDialogueVariables copies the flags over before a talk.
 */
#include "game/guided/DialogTraderFlags.hpp"

#include "engine/dialogue/DialogueSystem.hpp"
#include "game/trade/TraderOnDovo.hpp"

namespace Torvane::DialogSystem {

void SetCanBuyFlayer(TraderOnDovo& trader, bool canBuy) {
    trader.canBuyFlayer = canBuy;
    engine::DialogueSystem::Current().SetVariable("CanBuyFlayer", canBuy);
}

void SetWelcomeDialogSpoken(TraderOnDovo& trader, bool spoken) {
    trader.welcomeDialogSpoken = spoken;
    engine::DialogueSystem::Current().SetVariable("WelcomeDialog", spoken);
}

// The variables hold one trader's values at a time, so they need reloading when another trader is
// addressed.
void SyncTraderDialogueVariables(const TraderOnDovo& trader) {
    engine::DialogueSystem& dialogue = engine::DialogueSystem::Current();
    dialogue.SetVariable("CanBuyFlayer", trader.canBuyFlayer);
    dialogue.SetVariable("WelcomeDialog", trader.welcomeDialogSpoken);
}

}  // namespace Torvane::DialogSystem
