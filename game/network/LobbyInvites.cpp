// Invite links, the share sheet and deep links.
#include <algorithm>
#include <map>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/GameInfo.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"

// OnDeepLinkActivated connects only when this answers true. "ID12345603" with a listed region
// passes; a bare "ID" or "ID12a" fails, and so do the generated PvP names, which hold an
// underscore.
bool LobbyController::IsJoinableInvite(const std::string& roomName, const std::string& region) {
    // "ID" and digits only: nothing else may name a room to join from outside.
    const bool coopRoom =
        roomName.size() > 2 && roomName.rfind("ID", 0) == 0 &&
        std::all_of(roomName.begin() + 2, roomName.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto& regions = AllRegions();
    return coopRoom && std::find(regions.begin(), regions.end(), region) != regions.end();
}

// The room must come first, after "?", and the region second, after "&": HasInviteParams searches
// for exactly these two spellings, so a link with the order swapped is not taken as an invite.
std::string LobbyController::InviteLink(const std::string& roomName, const std::string& region) {
    return "https://" + std::string(game::GameInfo::kInviteHost) + "/invite?" + RoomIdKey + "=" + roomName +
           "&" + RoomRegionKey + "=" + region;
}

void LobbyController::ShareInviteToRoom(const std::string& roomName, const std::string& region) {
    Share(InviteLink(roomName, region));
}

void LobbyController::Share(const std::string& msg) {
    engine::Application& application = engine::App::Current().application();
    application.CopyToClipboard(msg);
    LobbyState& state = LobbyState::Get();
    // The text is already on the clipboard here, so a second share while the first is still open
    // copies its text but opens no second sheet.
    if (state.isSharingProcessing) return;
    LobbyController* controller = Instance();
    // Only the controller's routine clears the flag, so without a controller it is not raised;
    // otherwise it would block later shares.
    if (controller) state.isSharingProcessing = true;
    application.ShareText(msg);
    if (controller) controller->StartRoutine(controller->CloseShareSheetWhenBack());
}

engine::Routine LobbyController::CloseShareSheetWhenBack() {
    // Right after ShareText the application may still have focus, which would end the focus wait
    // at once; the second gives the sheet time to take it.
    co_await engine::WaitForSecondsRealtime(1.0f);
    co_await engine::WaitUntil([] { return engine::App::Current().application().isFocused; });
    LobbyState::Get().isSharingProcessing = false;
}

// Reads the pairs between the first "?" and a second one or the end. "x?a=1&b=2=3&c" gives a=1 and
// b=2: a value stops at its own "=", and a part without "=" is skipped. Of a repeated key the
// first value stays, since emplace does not overwrite.
std::map<std::string, std::string> LobbyController::GetURLParams(const std::string& url) {
    std::map<std::string, std::string> params;
    const size_t start = url.find('?');
    if (start == std::string::npos) return params;
    const size_t end = std::min(url.find('?', start + 1), url.size());
    const std::string query = url.substr(start + 1, end - start - 1);
    size_t at = 0;
    // The last part sets at to the query's size plus one, which ends the loop; an empty query
    // takes one pass and adds nothing.
    while (at <= query.size()) {
        const size_t next = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, next - at);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            const std::string value = pair.substr(equals + 1);
            params.emplace(pair.substr(0, equals), value.substr(0, value.find('=')));
        }
        at = next + 1;
    }
    return params;
}

bool LobbyController::HasInviteParams(const std::string& url, std::string& room_id,
                                      std::string& room_region) {
    // Both results are cleared first, so a caller that gets false holds two empty strings and not
    // values from an earlier link.
    room_id.clear();
    room_region.clear();
    if (url.empty() || url.find(std::string("?") + RoomIdKey + "=") == std::string::npos ||
        url.find(std::string("&") + RoomRegionKey + "=") == std::string::npos)
        return false;
    const auto params = GetURLParams(url);
    const auto id = params.find(RoomIdKey);
    const auto region = params.find(RoomRegionKey);
    if (id == params.end() || region == params.end()) return false;
    room_id = id->second;
    room_region = region->second;
    return true;
}

void LobbyController::OnDeepLinkActivated(const std::string& url) {
    std::string roomId;
    std::string region;
    if (!HasInviteParams(url, roomId, region)) return;
    if (!IsJoinableInvite(roomId, region)) {
        engine::LogWarning("An invite link names no co-op room of a listed region; ignored");
        return;
    }
    engine::LogInfo("Invite link to the room " + roomId + " in " + region);
    ConnectAndJoinRoom(roomId, region);
}
