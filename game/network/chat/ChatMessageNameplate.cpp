/*
 * On each update fetches the owner's last chat message by actor number and turns the text along
 * the line from the local player's first-person controller. It does nothing over the local player
 * itself, or while owner, local player or chat is missing.
 */
#include "game/network/chat/ChatMessageNameplate.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"

void ChatMessageNameplate::Update() {
    const Player* local = Player::Instance();
    ChatManager* chat = ChatManager::Instance();
    if (!PlayerOwner || PlayerOwner.get() == local || !local || !chat) return;
    const auto* view = PlayerOwner->GetComponent<engine::NetworkView>();
    if (!view) return;
    engine::RoomPlayer owner;
    owner.actorNumber = view->ownerActorNumber();
    const std::string message = chat->GetLastMessageByPlayer(owner);
    // The text is set only on a change, not every frame.
    if (message != lastShown_) {
        lastShown_ = message;
        if (messageText) messageText->SetText(message);
    }
    if (!local->fpsController) return;
    const engine::Vector3 away = transform().position() - local->fpsController->transform().position();
    // Positions that nearly coincide give no direction, so the last rotation stays.
    if (engine::SqrMagnitude(away) > 1e-8f) transform().SetRotation(engine::LookRotation(away));
}
