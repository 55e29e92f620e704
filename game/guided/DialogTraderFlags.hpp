#pragma once

class TraderOnDovo;

namespace Torvane::DialogSystem {

// The trader's flags the captain's conversation branches on, each mirrored into its dialogue
// variable ("CanBuyFlayer", "WelcomeDialog") when it changes.
void SetCanBuyFlayer(TraderOnDovo& trader, bool canBuy);
void SetWelcomeDialogSpoken(TraderOnDovo& trader, bool spoken);
// Both variables from the trader's flags as they stand.
void SyncTraderDialogueVariables(const TraderOnDovo& trader);

}  // namespace Torvane::DialogSystem
