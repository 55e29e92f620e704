#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/online/OnlineFlag.hpp"

// Shows exactly one of two marks: the online one while the backend client is online.
class ui_OnlineStatusIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> onlineIndicator;
    engine::Ref<engine::SceneObject> offlineIndicator;

    void OnIsOnlineStatusChanged(bool online);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    OnlineFlag::Subscription subscription_;
};
