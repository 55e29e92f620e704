#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"

class PvPManagerUI;

// One side's invite button of the party screen: it holds the slot of the member invited into, or
// present in, that side. A pending invitation holds the slot for its waiting time, then expires.
class PvPPartyInviteButton : public engine::Behaviour {
public:
    engine::Ref<PvPManagerUI> manager;
    engine::Ref<engine::ui::Button> MainButton;
    std::string PartyMemberUserId;
    float partyMemberWaitingTime = 0.0f;  // > 0 while an invitation is pending
    float partyMemberWaitingTimeElapsed = 0.0f;

    bool Interactable() const { return MainButton && MainButton->interactable(); }
    void SetInteractable(bool interactable);
    bool IsWaiting() const { return partyMemberWaitingTime > 0.0f; }
    bool IsWaitingForPartyMember() const { return !PartyMemberUserId.empty(); }

    // Holds the slot for the user; an empty id frees it instead.
    void LockAtTime(float waitingTime, const std::string& userId);
    // The invited user arrived: the invitation is fulfilled. True when he was this side's.
    bool OnEnteredUser(const std::string& userId);
    // An uninvited newcomer takes the free side.
    void ForceEnterUser(const std::string& userId);
    // True when the leaver was this side's member; the side is then free.
    bool OnLeftUser(const std::string& userId);
    void Clear();
    // Interactable only with no search running and no member set.
    void SetSearchInProgress(bool state);

protected:
    void Update() override;
};
