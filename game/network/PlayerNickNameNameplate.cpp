/*
 * Keeps a name text above a player showing the current name and turned to the local camera.
 * Enabled plates register in one list per app, through which SetLocalCamera reaches them all; the
 * last camera is remembered there for plates enabled later. Update finds a substitute when the
 * camera is gone or hidden.
 */
#include "game/network/PlayerNickNameNameplate.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"

namespace {

struct Nameplates {
    std::vector<PlayerNickNameNameplate*> enabled;
    engine::Ref<engine::Transform> lastLocalCamera;
};

Nameplates& Plates() {
    return engine::AppStatic<Nameplates>::Get();
}

engine::Ref<engine::Transform> RefTo(engine::Transform* transform) {
    return transform ? engine::Ref<engine::Transform>(*transform) : engine::Ref<engine::Transform>();
}

}  // namespace

void PlayerNickNameNameplate::SetLocalCamera(engine::Transform* camera) {
    Nameplates& plates = Plates();
    // A null camera clears the reference everywhere, and each plate then falls back to the local
    // player's controller in Update.
    plates.lastLocalCamera = RefTo(camera);
    for (PlayerNickNameNameplate* plate : plates.enabled)
        if (plate) plate->localCamera_ = RefTo(camera);
}

void PlayerNickNameNameplate::PvPSetTeamColor() {
    const PvPGameMode* match = PvPGameMode::Instance();
    const auto* view = PlayerOwner ? PlayerOwner->GetComponent<engine::NetworkView>() : nullptr;
    const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
    // The colour stays as it was when the match, the view's owner or the text is missing.
    if (!match || !owner || !nameText) return;
    const std::string& local = engine::RoomService::Get().localPlayer().userId;
    nameText->SetColor(match->GetTeamId(owner->userId) == match->GetTeamId(local) ? FriendColor : EnemyColor);
}

void PlayerNickNameNameplate::OnEnable() {
    if (LobbyController::IsPvPRoom()) PvPSetTeamColor();
    Nameplates& plates = Plates();
    plates.enabled.push_back(this);
    if (plates.lastLocalCamera) localCamera_ = plates.lastLocalCamera;
}

void PlayerNickNameNameplate::OnDisable() {
    // The list holds plain pointers, so a plate has to leave it before it goes away.
    std::erase(Plates().enabled, this);
}

void PlayerNickNameNameplate::Update() {
    const bool cameraShown = localCamera_ && localCamera_->gameObject().activeInHierarchy();
    if (!cameraShown) {
        const Player* local = Player::Instance();
        if (local && local->fpsController) localCamera_ = local->fpsController->transform();
    }
    const CustomizationPlayer* model = PlayerOwner ? PlayerOwner->CurrentCustomizationPlayer() : nullptr;
    if (!localCamera_ || !model) return;
    // The text is set only when the name changes, not on each frame.
    if (model->playerName != lastName_) {
        lastName_ = model->playerName;
        if (nameText) nameText->SetText(lastName_);
    }
    // The direction runs from the camera to the plate, so the plate's forward axis points away
    // from the viewer. Closer than 0.0001 units there is no usable direction and the old rotation
    // stays.
    const engine::Vector3 away = transform().position() - localCamera_->position();
    if (engine::SqrMagnitude(away) > 1e-8f) transform().SetRotation(engine::LookRotation(away));
}
