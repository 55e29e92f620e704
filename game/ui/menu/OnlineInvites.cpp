/*
 * Runs the two online invite steps shared by several windows. Both first pass Reachable, which
 * warns the player on failure, then await the best region and build the invite with it; the result
 * tells the caller whether to go on.
 */
#include "game/ui/menu/OnlineInvites.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/NotificationsManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace Torvane::UI {
namespace {

bool Reachable() {
    if (LobbyController::HasInternet()) return true;
    engine::LogWarning("No network reachability: check the internet connection");
    // The log warning is written in any case; the on-screen notice needs a NotificationsManager.
    if (NotificationsManager* notifications = NotificationsManager::Instance())
        notifications->ShowNotification(notifications->CheckInternetConnectionTemplate,
                                        NotificationsManager::kNotificationSeconds);
    return false;
}

}  // namespace

engine::Task<std::optional<std::string>> CopyInviteId(int32_t slot) {
    if (!Reachable()) co_return std::nullopt;
    const std::string region = co_await LobbyController::GetBestRegionAsync();
    std::string id = LobbyController::GetInviteID(LobbyController::UserHash(), slot, region);
    // The clipboard is filled before the toast announces it, and a missing toast controller does
    // not affect the returned id.
    engine::App::Current().application().CopyToClipboard(id);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(engine::Localization::Current().GetText("TopMessages/IdRoomCopied"));
    co_return id;
}

// The name is taken by value because the coroutine suspends while the region is looked up and uses
// the name afterwards.
engine::Task<bool> ShareRoomInvite(std::string roomName) {
    if (!Reachable()) co_return false;
    const std::string region = co_await LobbyController::GetBestRegionAsync();
    LobbyController::ShareInviteToRoom(roomName, region);
    co_return true;
}

}  // namespace Torvane::UI
