/*
 * Keeps the number of lowered anchors and passes each change on. The count is updated first, then
 * an event carries the new value, and last the debris a guest has received is held or released to
 * match. Anchor pieces come in through the static entry, while a slot load sets the count
 * outright.
 */
#include <algorithm>

#include "engine/core/AppStatics.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/PropsController.hpp"

namespace {

struct AnchorEvents {
    engine::Event<int32_t> downed;
    engine::Event<int32_t> upped;
};

}  // namespace

engine::Event<int32_t>& PropsController::AnchorPropsDowned() {
    return engine::AppStatic<AnchorEvents>::Get().downed;
}

engine::Event<int32_t>& PropsController::AnchorPropsUpped() {
    return engine::AppStatic<AnchorEvents>::Get().upped;
}

void PropsController::OnAnchorDown() {
    ++countDownedAnchor;
    AnchorPropsDowned().Raise(countDownedAnchor);
    OnUpdateAnchorRemoteObjects();
}

void PropsController::OnAnchorUp() {
    // The clamp absorbs a raise without a matching drop: at 0, max(0, -1) stays 0, and the event
    // still goes out with 0.
    countDownedAnchor = std::max(0, countDownedAnchor - 1);
    AnchorPropsUpped().Raise(countDownedAnchor);
    OnUpdateAnchorRemoteObjects();
}

void PropsController::TellAnchor(bool lowered) {
    PropsController* props = Instance();
    if (!props) return;
    if (lowered)
        props->OnAnchorDown();
    else
        props->OnAnchorUp();
}

void PropsController::GameStartedLoaded(int32_t) {
    // Zeroed first, so a count from the previous game does not survive when there is no save
    // manager.
    countDownedAnchor = 0;
    if (const SaveLoadManager* save = SaveLoadManager::Instance())
        countDownedAnchor = save->GetCountDownedAnchors();
    if (countDownedAnchor > 0) AnchorPropsDowned().Raise(countDownedAnchor);
    OnUpdateAnchorRemoteObjects();
}

void PropsController::OnUpdateAnchorRemoteObjects() {
    // Offline and on the master the list is left alone.
    if (!LobbyController::InRoom() || LobbyController::IsMasterClient()) return;
    for (const engine::Ref<WaterFloating>& floating : RemoteSpawnedObjects) {
        if (!floating) continue;
        if (HasDownedAnchors())
            floating->AnchorDown();
        else
            floating->AnchorUp();
    }
}
