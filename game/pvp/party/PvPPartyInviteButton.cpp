/*
 * Tracks one side's member through an id and a waiting time, and tells the manager when they
 * change. No id means a free side, an id with a positive time a pending invitation, and an id with
 * zero time a member who is present. Update runs the clock of a pending invitation, and Clear is
 * the common way back to the free state.
 */
#include "game/pvp/party/PvPPartyInviteButton.hpp"

#include "engine/core/App.hpp"
#include "game/pvp/PvPManagerUI.hpp"

void PvPPartyInviteButton::SetInteractable(bool interactable) {
    if (MainButton) MainButton->SetInteractable(interactable);
}

void PvPPartyInviteButton::LockAtTime(float waitingTime, const std::string& userId) {
    if (userId.empty()) {
        Clear();
        return;
    }
    PartyMemberUserId = userId;
    partyMemberWaitingTime = waitingTime;
    // Starts from zero so that a new invitation gets its full time, whatever an earlier one used
    // up.
    partyMemberWaitingTimeElapsed = 0.0f;
    SetInteractable(false);
    if (manager) manager->UpdatePartyExpectedUsers();
}

bool PvPPartyInviteButton::OnEnteredUser(const std::string& userId) {
    // A free side has an empty id as well, so an empty argument would match it without the first
    // test.
    if (userId.empty() || userId != PartyMemberUserId) return false;
    // Zero time keeps Update from expiring the side while the id goes on holding it.
    partyMemberWaitingTime = 0.0f;
    SetInteractable(false);
    if (manager) manager->UpdateButtons();
    return true;
}

void PvPPartyInviteButton::ForceEnterUser(const std::string& userId) {
    PartyMemberUserId = userId;
    partyMemberWaitingTime = 0.0f;
    SetInteractable(false);
    if (manager) manager->UpdateButtons();
}

bool PvPPartyInviteButton::OnLeftUser(const std::string& userId) {
    if (userId.empty() || userId != PartyMemberUserId) return false;
    Clear();
    return true;
}

void PvPPartyInviteButton::Clear() {
    PartyMemberUserId.clear();
    partyMemberWaitingTime = 0.0f;
    SetInteractable(true);
    if (manager) {
        manager->UpdateButtons();
        manager->UpdatePartyExpectedUsers();
    }
}

void PvPPartyInviteButton::SetSearchInProgress(bool state) {
    SetInteractable(!state && !IsWaitingForPartyMember());
}

void PvPPartyInviteButton::Update() {
    if (!IsWaiting()) return;
    partyMemberWaitingTimeElapsed += engine::App::Current().time().deltaTime();
    if (partyMemberWaitingTimeElapsed >= partyMemberWaitingTime) Clear();
}
