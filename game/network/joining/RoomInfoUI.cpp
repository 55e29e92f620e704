/*
 * Draws one row of the server list from its own copy of a room record and passes clicks back to
 * the window as a row index. Init stores the data, binds the button and calls UpdateView, which
 * fills whichever widgets the layout has set.
 */
#include "game/network/joining/RoomInfoUI.hpp"

#include <string>
#include <utility>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

std::string Formatted(const char* key, const std::string& value) {
    return engine::FormatText(engine::Localization::Current().GetText(key), value);
}

}  // namespace

void RoomInfoUI::Init(int32_t inIndex, const RoomInfoPlayer& roomInfo,
                      std::function<void(int32_t)> clickAction) {
    index = inIndex;
    RoomInfo = roomInfo;
    clickAction_ = std::move(clickAction);
    if (clickButton) {
        // Init may run again on the same row; without this a single click would call the action
        // twice.
        clickButton->onClick().UnsubscribeOwner(this);
        clickButton->onClick().Subscribe(
            [this] {
                Torvane::UI::Slots::PlayUiClick();
                // The index is read at click time, so renumbering the row after a deletion needs
                // no new binding.
                if (clickAction_) clickAction_(index);
            },
            this);
    }
    UpdateView();
}

void RoomInfoUI::UpdateView() {
    std::string digits;
    // Only the digits of the name are shown as the game id: "ID1204" gives "1204".
    for (const char c : RoomInfo.Name)
        if (c >= '0' && c <= '9') digits += c;
    if (idText) idText->SetText(Formatted("ConnectListServerWindow/RoomInfo/GameId", digits));
    const std::string mode =
        engine::Localization::Current().GetText(RoomInfo.IsCreative ? "Creative" : "Survival");
    if (infoText) infoText->SetText(Formatted("ConnectListServerWindow/RoomInfo/GameMode", mode));
    if (playerCountText)
        playerCountText->SetText(
            Formatted("ConnectListServerWindow/RoomInfo/PlayerCount", std::to_string(RoomInfo.PlayerCount)));
    if (statusImage)
        statusImage->SetColor(GetStatusRoom() == RoomStatusInfo::Online ? onlineColor : offlineColor);
}

RoomStatusInfo RoomInfoUI::GetStatusRoom() const {
    // Offline wins over full. An open room with 3 of 4 players is Online, one with 4 of 4 is
    // MaxPlayers and gets the same colour as an offline one.
    if (!RoomInfo.IsOnline) return RoomStatusInfo::Offline;
    return RoomInfo.PlayerCount < RoomInfo.MaxPlayers ? RoomStatusInfo::Online : RoomStatusInfo::MaxPlayers;
}

void RoomInfoUI::SetSelected(bool selected) {
    if (selectionFrame) selectionFrame->SetActive(selected);
}
