/*
 * Scales the head from one flag that arrives either from the local settings or from the network
 * stream. Both routes end in UpdateHeadScale, which also keeps the flag for the next write to the
 * stream.
 */
#include "game/player/camera/BigHeadListener.hpp"

#include "engine/core/Log.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"

void BigHeadListener::OnEnable() {
    // The event reports later changes only, so the present setting is applied first.
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        UpdateHeadScale(settings->model().bigHeadsEnable);
    SettingsWindow::BigHeadChanged().Subscribe(this, &BigHeadListener::UpdateHeadScale);
}

void BigHeadListener::OnDisable() {
    SettingsWindow::BigHeadChanged().UnsubscribeOwner(this);
}

void BigHeadListener::UpdateHeadScale(bool isBig) {
    // Kept even without a head transform, because this is the value sent to peers.
    _active = isBig;
    if (_headTransform) _headTransform->SetLocalScale(isBig ? _bigSize : _normalSize);
}

void BigHeadListener::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(_active);
        return;
    }
    // A missing flag leaves the head at its last scale.
    if (const std::optional<bool> received = stream.ReceiveNext<bool>())
        UpdateHeadScale(*received);
    else
        engine::LogWarning("A head update without its flag was dropped", this);
}
