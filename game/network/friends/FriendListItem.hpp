#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/network/friends/FriendListController.hpp"

// One friend in the friends window: its name, game and last region, and the buttons that fit:
// join outside a game, invite in a game, or only invite-to-party in the party flow.
class FriendListItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> statusImage;
    engine::Color StatusOnline{0.2f, 0.8f, 0.3f, 1.0f};
    engine::Color StatusOffline{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> gameIdText;
    engine::Ref<engine::ui::Text> regionText;
    engine::Ref<engine::SceneObject> selectionFrame;
    engine::Ref<engine::ui::Button> clickButton;
    engine::Ref<engine::ui::Button> joinButton;
    engine::Ref<engine::ui::Button> inviteButton;
    engine::Ref<engine::ui::Button> inviteToPvPPartyButton;

    int32_t Index = 0;
    FriendListController::FriendData data;
    bool inGame = false;
    bool inviteToPvPParty = false;

    void Init(int32_t index, const FriendListController::FriendData& record,
              std::function<void(int32_t)> clickAction, bool isInGame,
              std::function<void(const std::string&)> onInviteToPvPParty);
    void UpdateView();
    bool JoinAvailable() const;
    bool InviteAvailable() const;
    void Button_Join();
    void SetSelected(bool selected);

private:
    std::function<void(int32_t)> clickAction_;
    std::function<void(const std::string&)> inviteToPvPPartyAction_;
};
