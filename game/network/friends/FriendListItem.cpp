/*
 * Fills one row of a friends list and wires its buttons. Init stores a copy of the record and the
 * two callbacks, binds the buttons, and then UpdateView draws the texts, the status color and the
 * buttons that suit the state. JoinAvailable and InviteAvailable make that choice, and Button_Join
 * asks JoinAvailable again before it connects.
 */
#include "game/network/friends/FriendListItem.hpp"

#include <utility>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

std::string Formatted(const char* key, const std::string& value) {
    return engine::FormatText(engine::Localization::Current().GetText(key), value);
}

// Drops the owner's earlier handlers first, so a second Init on the same row doesn't make one
// click run its action twice.
void Rebind(const engine::Ref<engine::ui::Button>& button, const void* owner, std::function<void()> action) {
    if (!button) return;
    button->onClick().UnsubscribeOwner(owner);
    button->onClick().Subscribe(std::move(action), owner);
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void FriendListItem::Init(int32_t index, const FriendListController::FriendData& record,
                          std::function<void(int32_t)> clickAction, bool isInGame,
                          std::function<void(const std::string&)> onInviteToPvPParty) {
    Index = index;
    data = record;
    inGame = isInGame;
    // Must be read before the move below, which leaves onInviteToPvPParty in an unspecified state.
    inviteToPvPParty = static_cast<bool>(onInviteToPvPParty);
    clickAction_ = std::move(clickAction);
    inviteToPvPPartyAction_ = std::move(onInviteToPvPParty);
    Rebind(clickButton, this, [this] {
        Torvane::UI::Slots::PlayUiClick();
        // Index is read at click time, so renumbering the row later needs no new binding.
        if (clickAction_) clickAction_(Index);
    });
    Rebind(joinButton, this, [this] { Button_Join(); });
    Rebind(inviteToPvPPartyButton, this, [this] {
        if (inviteToPvPPartyAction_) inviteToPvPPartyAction_(data.UserId);
    });
    UpdateView();
}

void FriendListItem::UpdateView() {
    if (nameText) nameText->SetText(Formatted("FriendList/Name", data.NickName.value_or("")));
    if (gameIdText) gameIdText->SetText(Formatted("FriendList/GameId", data.Room));
    if (regionText) regionText->SetText(Formatted("FriendList/LastRegion", data.LastRegion.value_or("")));
    if (statusImage) statusImage->SetColor(data.IsOnline ? StatusOnline : StatusOffline);
    // An online friend with Room "A1", seen outside a game, gets the join button; a party callback
    // hides join and invite and shows the party button instead.
    SetShown(joinButton, JoinAvailable() && !inviteToPvPParty);
    SetShown(inviteButton, InviteAvailable() && !inviteToPvPParty);
    SetShown(inviteToPvPPartyButton, inviteToPvPParty);
}

bool FriendListItem::JoinAvailable() const {
    return !inGame && data.IsOnline && !data.Room.empty();
}

bool FriendListItem::InviteAvailable() const {
    return inGame && !data.PushUserId.empty();
}

void FriendListItem::Button_Join() {
    if (!JoinAvailable()) return;
    LobbyController::ConnectAndJoinRoom(data.Room, LobbyController::GetCurrentRegion());
}

void FriendListItem::SetSelected(bool selected) {
    if (selectionFrame) selectionFrame->SetActive(selected);
}
