#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/network/z_NetworkManagerRecords.hpp"

class Player;

// Sends the local player's position to the hub about eleven times a second, and its look when the
// hub client joins and after the look changes.
class z_NetworkPlayer : public engine::Behaviour {
public:
    float timeout = 0.09f;  // seconds between two position sends
    bool isCustomizationDirty = false;

    void Sync();
    void SendCustomization();
    // The saved look of the current sex: the skin colour and every selected item with its colour.
    static z_PlayerCustomizationNetworkData GetPlayerCustomizationToSend();
    void OnPlayerCustomizationChanged() { isCustomizationDirty = true; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    float nextSendTime_ = 0.0f;
    engine::Ref<Player> player_;
};
