#include "content/guided/SailmanDialogue.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "game/guided/DialogManagerUtils.hpp"

namespace content {

namespace {

using engine::DialogueCompare;
using engine::DialogueCondition;
using Torvane::DialogSystem::DialogManagerUtils;

// The first talk of a visit welcomes the player with a free route page; a later one sells the flyer
// while it is offered and the player can pay, then says goodbye, so the raft leaves once nobody
// is aboard.
engine::Conversation SailmanDialogue() {
    const DialogueCondition welcomed{"WelcomeDialog", DialogueCompare::Equal, true};
    const DialogueCondition notWelcomed{"WelcomeDialog", DialogueCompare::Equal, false};
    const DialogueCondition flyerOffered{"CanBuyFlayer", DialogueCompare::Equal, true};
    const DialogueCondition canPay{"TradeMoney", DialogueCompare::AtLeast, DialogManagerUtils::flayerPrice};
    return {
        std::string(Torvane::DialogSystem::kSailmanDialogue),
        {
            {"Back again? Have another look at the stands.", {welcomed}, ""},
            {"Here is my flyer: it tells what I will want on my next visit.",
             {welcomed, flyerOffered, canPay},
             "BuyFlayer"},
            {"Fair winds! I cast off once you are back on your raft.", {welcomed}, "SayGoodbayTradeDovo"},
            {"Ahoy, welcome aboard! Take this chart, it is on the house.", {notWelcomed}, "TakeIslandList"},
            {"Look around the stands, and talk to me again before you go.",
             {notWelcomed},
             "DisableWelcomeDialog"},
        }};
}

}  // namespace

void RegisterDialogues(engine::App& app) {
    app.statics().Get<engine::DialogueSystem>().AddConversation(SailmanDialogue());
}

void AddDialogManager() {
    engine::SceneObject::Create("DialogManagerUtils").AddComponent<DialogManagerUtils>();
}

}  // namespace content
