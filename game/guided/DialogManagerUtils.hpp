#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.hpp"
#include "game/utils/singletons/Singleton.hpp"

class NPC;
class Player;
class TraderOnDovo;
namespace engine {
class Transform;
}

namespace Torvane::DialogSystem {

inline constexpr std::string_view kSailmanDialogue = "Sailman Dialogue";

// Who talks to the trader's captain, the dialogue variables the captain's conversation reads and
// the functions its lines call, registered while this object lives.
class DialogManagerUtils : public Torvane::Utils::Singleton<DialogManagerUtils> {
public:
    static constexpr int32_t flayerPrice = 100;

    engine::Ref<Player> instigator;
    engine::Ref<NPC> npc;

    // "TradeMoney" (the shell-pearl balance) and "FlayerPrice".
    static void SyncDialogueVariables();
    // The player and the character of the conversation; the trader becomes the player's last trader.
    void WriteInstigator(Player& player, TraderOnDovo& trader, NPC& character);
    NPC* GetCurrentNPC() const { return npc.get(); }

    // The dialogue functions.
    bool CanBuyFlayerCaptain() const;
    bool NeedTutorial() const;
    void SetTutorialTradeComplete();
    bool SpokenWelcomeDialog() const;
    void BuyFlayer();
    void SayGoodbayTradeDovo();
    void DisableWelcomeDialog();
    void TakeIslandList();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

// What the captain's use runs: the variables, the instigator and the conversation between the
// player and the captain. False, with an error, when it could not start.
bool StartTraderConversation(Player& player, TraderOnDovo& trader, NPC& captain);

}  // namespace Torvane::DialogSystem
