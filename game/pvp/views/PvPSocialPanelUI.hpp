#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/notifications/NotificationBadges.hpp"

// The PvP screen's social panel: the chat's count of new messages.
class PvPSocialPanelUI : public engine::Behaviour {
public:
    engine::Ref<Torvane::UI::NotificationCounterUI> TextChatNotificationCounterUI;

protected:
    void Update() override;
};
