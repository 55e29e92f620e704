#include "game/modules/social/ConsoleServices.hpp"

#include <utility>

#include "engine/serial/Json.hpp"
#include "engine/social/SocialPlatforms.hpp"

namespace Kestrix::Utils::Console {

void UserManager::InitializeAndAddUser(std::function<void()> onUserAdded,
                                       std::function<void()> onUserLoggedOut,
                                       std::function<void()> onUserLoggedError) {
    ClearEventHandlers();
    s_OnUserAdded = std::move(onUserAdded);
    s_OnUserLoggedOut = std::move(onUserLoggedOut);
    s_OnUserLoggedError = std::move(onUserLoggedError);
    engine::social::Platforms().console->AddUser(
        [this] {
            if (s_OnUserAdded) s_OnUserAdded();
        },
        [this] {
            if (s_OnUserLoggedOut) s_OnUserLoggedOut();
        },
        [this] {
            if (s_OnUserLoggedError) s_OnUserLoggedError();
        });
}

void UserManager::ClearEventHandlers() {
    s_OnUserAdded = nullptr;
    s_OnUserLoggedOut = nullptr;
    s_OnUserLoggedError = nullptr;
}

bool ConsoleMultiplayerActivityLogic::HasMultiplayerPrivileges() const {
    return engine::social::Platforms().console->HasMultiplayerPrivileges();
}

bool ConsoleMultiplayerActivityLogic::CheckCommunicationPrivileges() const {
    return engine::social::Platforms().console->CheckCommunicationPrivileges();
}

void ConsoleMultiplayerActivityLogic::SendInvitesToFriends(const std::string& inviteData) {
    engine::social::Platforms().console->SendInvites(inviteData);
}

std::string PvpMatchResult::ToEventJson() const {
    engine::Json json = engine::Json::object();
    json["CountKills"] = CountKills;
    json["Mode"] = Mode;
    json["IsWin"] = IsWin;
    return engine::WriteJson(json);
}

}  // namespace Kestrix::Utils::Console
