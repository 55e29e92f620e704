/*
 * Reports the local player to the hub. Update calls Sync at a fixed spacing to send the position,
 * and Sync adds the look when a customization change has marked it dirty. A join also sends the
 * look at once through onConnected. The look is read from the saved customization at the moment of
 * sending, so several changes between two sends go out as one.
 */
#include "game/network/z_NetworkPlayer.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/player/Player.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"

void z_NetworkPlayer::Awake() {
    if (z_NetworkManager* network = z_NetworkManager::Instance()) {
        network->onConnected().Unsubscribe(this, &z_NetworkPlayer::SendCustomization);
        network->onConnected().Subscribe(this, &z_NetworkPlayer::SendCustomization);
    }
    player_ = GetComponentInParent<Player>(true);
    if (player_)
        player_->onCustomizationChanged.Subscribe(this, &z_NetworkPlayer::OnPlayerCustomizationChanged);
}

void z_NetworkPlayer::OnDestroy() {
    if (z_NetworkManager* network = z_NetworkManager::Instance())
        network->onConnected().Unsubscribe(this, &z_NetworkPlayer::SendCustomization);
    if (player_)
        player_->onCustomizationChanged.Unsubscribe(this, &z_NetworkPlayer::OnPlayerCustomizationChanged);
}

void z_NetworkPlayer::Update() {
    const float now = engine::App::Current().time().time();
    // The next time counts from this frame, not from the planned moment, so a long frame is
    // followed by one send and no catching up. A send at 2.00 allows the next in the first frame
    // after 2.09.
    if (now <= nextSendTime_) return;
    nextSendTime_ = now + timeout;
    Sync();
}

void z_NetworkPlayer::Sync() {
    z_NetworkManager* network = z_NetworkManager::Instance();
    if (!network) return;
    z_TransformNetworkData record;
    record.position = transform().position();
    record.rotationY = transform().eulerAngles().y;
    network->SendData("setPlayerPosition", engine::ToJson(record));
    if (!isCustomizationDirty) return;
    // Cleared even if the send is dropped for lack of a joined room; the next join sends the
    // current look anyway.
    isCustomizationDirty = false;
    SendCustomization();
}

void z_NetworkPlayer::SendCustomization() {
    engine::LogInfo("SendCustomization", this);
    z_NetworkManager* network = z_NetworkManager::Instance();
    if (!network) return;
    z_PlayerCustomizationNetworkData look = GetPlayerCustomizationToSend();
    // The id is missing only while the socket is closed, and then SendData below sends nothing.
    look.playerId = network->networkId().value_or("");
    network->SendData("setPlayerCustomization", engine::ToJson(look));
}

z_PlayerCustomizationNetworkData z_NetworkPlayer::GetPlayerCustomizationToSend() {
    z_PlayerCustomizationNetworkData look;
    // White, not a woman and no items is the look sent without a store. If only the body data is
    // missing, the saved sex is still sent.
    look.skinColorHex = z_CommonExtension::ToHex(engine::color::white);
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    if (!store) return look;
    BSIPlayerCustomization& saved = store->model();
    look.isWoman = saved.currentSexPlayerType == ::SexPlayerType::Female;
    const BSIPlayerSexCustomization* body = saved.GetDataCurrentSex(saved.currentSexPlayerType);
    if (!body) return look;
    look.skinColorHex = z_CommonExtension::ToHex(body->skinColor);
    for (size_t i = 0; i < body->skinModels.size(); ++i)
        for (size_t j = 0; j < body->skinModels[i].size(); ++j) {
            // The positions in the two lists are the item's address on the receiving side: the
            // third entry of the second category goes out as i 1, j 2. Reordering the lists would
            // therefore change the look others see.
            const SkinModelRef& state = body->skinModels[i][j];
            if (state && state->selectionState == SelectionState::Selected)
                look.items.push_back({static_cast<int32_t>(i), static_cast<int32_t>(j),
                                      z_CommonExtension::ToHex(state->selectedColor)});
        }
    return look;
}
