#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/tasks/Task.hpp"
#include "game/pvp/PvPGameMode.hpp"

namespace Kestrix::Utils::Console {

// The console's users; its actions run as the runtime reports a user added, logged out or failed.
class UserManager {
public:
    void InitializeAndAddUser(std::function<void()> onUserAdded, std::function<void()> onUserLoggedOut,
                              std::function<void()> onUserLoggedError);
    void ClearEventHandlers();
    void Cleanup() {}

private:
    std::function<void()> s_OnUserAdded;
    std::function<void()> s_OnUserLoggedOut;
    std::function<void()> s_OnUserLoggedError;
};

// The console's save containers.
class SaveManager {
public:
    void Cleanup() {}
    engine::Task<int32_t> GetOrCreateContainer() { co_return -1; }
};

using ErrorCallback = std::function<void(const std::string& message, int32_t resultCode)>;

// Multiplayer activity and invites of the signed-in user.
class UserActivityAndInviteMechanism {
public:
    virtual ~UserActivityAndInviteMechanism() = default;

    engine::Event<> OnInviteReceived;
    engine::Event<bool> OnInvitesSent;
    engine::Event<> OnSocialFriendActivitiesObtained;
    engine::Event<> OnRequestPrivilegesComplete;
    engine::Event<bool> OnActivitySet;
    ErrorCallback OnGeneralError;
    ErrorCallback OnSocialActivityError;

    virtual bool HasMultiplayerPrivileges() const { return false; }
    virtual bool HasCommunicationPrivileges() const { return false; }
    const std::string& MostRecentReceivedInviteData() const { return mostRecentReceivedInviteData_; }
    bool HasMultiplayerInvite() const { return !mostRecentReceivedInviteData_.empty(); }

    virtual void Initialize() = 0;
    virtual void Cleanup() = 0;
    virtual void SendInvitesToFriends(const std::string& inviteData) = 0;
    virtual void CleanUserActivity() = 0;
    virtual void SetUserActivity(const std::string& activityData, uint32_t currentPlayers,
                                 uint32_t maxPlayers) = 0;

protected:
    // The runtime's report of an invite; empty when it has been taken.
    void SetMostRecentReceivedInviteData(std::string data) {
        mostRecentReceivedInviteData_ = std::move(data);
    }

private:
    std::string mostRecentReceivedInviteData_;
};

// The console runtime's activity and invites; the privileges are the runtime's.
class ConsoleMultiplayerActivityLogic final : public UserActivityAndInviteMechanism {
public:
    static constexpr const char* s_GroupId = "DriftholmGroup";

    ConsoleMultiplayerActivityLogic(UserManager& userManager, bool allowCrossPlatformJoin)
        : _allowCrossPlatformJoin(allowCrossPlatformJoin), _userManager(&userManager) {}

    bool HasMultiplayerPrivileges() const override;
    bool CheckCommunicationPrivileges() const;

    void Initialize() override {}
    void Cleanup() override {}
    void SendInvitesToFriends(const std::string& inviteData) override;
    void CleanUserActivity() override {}
    void SetUserActivity(const std::string&, uint32_t, uint32_t) override {}

private:
    bool _allowCrossPlatformJoin;
    UserManager* _userManager;
};

// The local player's result of a finished match, as the console's match event carries it.
struct PvpMatchResult {
    int32_t CountKills = 0;
    std::string Mode;
    bool IsWin = false;

    // {"CountKills":…,"Mode":…,"IsWin":…}
    std::string ToEventJson() const;
};

}  // namespace Kestrix::Utils::Console
