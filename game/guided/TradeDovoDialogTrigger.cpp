/*
 * Gives the dialogue camera to the current character for the length of one particular
 * conversation. While enabled, the component listens to the dialogue system's start and end
 * events, and both handlers filter by title before they touch the camera. Starting enables the
 * camera, raises its priority and sets its target; ending reverses all three.
 */
#include "game/guided/TradeDovoDialogTrigger.hpp"

#include "engine/core/Transform.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "game/guided/DialogManagerUtils.hpp"
#include "game/world/ai/NPC.hpp"

namespace Torvane::DialogSystem {

void TradeDovoDialogTrigger::StartConversation() {
    if (!dialogCamera) return;
    dialogCamera->SetEnabled(true);
    dialogCamera->SetPriority(kTalkingPriority);
    const DialogManagerUtils* utils = DialogManagerUtils::Instance();
    // With no manager or no current character the camera still takes over, only without a new
    // follow target; `EndConversation` has cleared the previous one.
    if (const NPC* npc = utils ? utils->GetCurrentNPC() : nullptr)
        dialogCamera->SetFollow(npc->pointConversationAttach.get());
}

void TradeDovoDialogTrigger::EndConversation() {
    if (!dialogCamera) return;
    dialogCamera->SetPriority(0);
    dialogCamera->SetFollow(nullptr);
    // Off between conversations, so it never wins a tie with the player's camera.
    dialogCamera->SetEnabled(false);
}

void TradeDovoDialogTrigger::OnEnable() {
    engine::DialogueSystem& dialogue = engine::DialogueSystem::Current();
    // The handlers capture `this`, so the returned ids are kept for `OnDisable` to remove exactly
    // these two subscriptions.
    startSubscription_ = dialogue.conversationStarted().Subscribe(
        [this](const std::string& title) { OnStarted(title); }, this);
    endSubscription_ =
        dialogue.conversationEnded().Subscribe([this](const std::string& title) { OnEnded(title); }, this);
}

void TradeDovoDialogTrigger::OnDisable() {
    engine::DialogueSystem& dialogue = engine::DialogueSystem::Current();
    dialogue.conversationStarted().Unsubscribe(startSubscription_);
    dialogue.conversationEnded().Unsubscribe(endSubscription_);
}

void TradeDovoDialogTrigger::OnStarted(const std::string& title) {
    // The events carry the title of whichever conversation runs; others must leave this camera
    // alone.
    if (title == kSailmanDialogue) StartConversation();
}

void TradeDovoDialogTrigger::OnEnded(const std::string& title) {
    if (title == kSailmanDialogue) EndConversation();
}

}  // namespace Torvane::DialogSystem
