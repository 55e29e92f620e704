#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::social {

// The engine's social interface: the local user and achievement progress.
class SocialInterface {
public:
    virtual ~SocialInterface() = default;
    virtual bool LocalUserAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // Progress 0 to 100 of the achievement with the platform's id.
    virtual void ReportProgress(const std::string& id, double progress,
                                std::function<void(bool success)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    // The ids of the achievements the platform keeps for the user.
    virtual void LoadAchievements(std::function<void(std::vector<std::string> ids)> done) = 0;
};

// The mobile platform's game-services plug-in.
class MobileGamesPlugin {
public:
    virtual ~MobileGamesPlugin() = default;
    virtual bool SupportsDevice() const = 0;
    // Initialised with its default client configuration and made the engine's social platform.
    virtual void InitializeAndActivate(bool debugLog) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
};

// A signed-in account of the second mobile vendor.
struct AltMobileAccount {
    std::string id;
};

// The second mobile vendor's kit: sign-in and the achievements client.
class AltMobileKit {
public:
    virtual ~AltMobileKit() = default;
    virtual void SetUpApplication() = 0;
    virtual void SilentSignIn(std::function<void(std::optional<AltMobileAccount>)> done) = 0;
    virtual void SignIn(std::function<void(std::optional<AltMobileAccount>)> done) = 0;
    virtual void ShowAchievementList(std::function<void(bool success)> done) = 0;
    virtual void Reveal(const std::string& id, std::function<void(bool success)> done) = 0;
    virtual void SetSteps(const std::string& id, int32_t steps, std::function<void(bool success)> done) = 0;
};

// The desktop store's runtime.
class DesktopStoreRuntime {
public:
    virtual ~DesktopStoreRuntime() = default;
    virtual bool Initialized() const = 0;
};

// The console's runtime: its start, its users, privileges and invites.
class ConsoleRuntime {
public:
    virtual ~ConsoleRuntime() = default;
    // True once the runtime runs.
    virtual bool Start() = 0;
    // Signs a user in; exactly one of the actions runs when the outcome is known.
    virtual void AddUser(std::function<void()> onAdded, std::function<void()> onLoggedOut,
                         std::function<void()> onError) = 0;
    virtual bool HasMultiplayerPrivileges() const = 0;
    virtual bool CheckCommunicationPrivileges() const = 0;
    virtual void SendInvites(const std::string& inviteData) = 0;
};

// The platforms of the current app. None exists on this system, so each is a scripted stand-in:
// the mobile plug-in supports no device, the second vendor's sign-in never answers, the desktop
// store and the console never start. Tests script them further.
struct SocialPlatforms {
    SocialPlatforms();

    std::unique_ptr<SocialInterface> socialInterface;
    std::unique_ptr<MobileGamesPlugin> mobilePlugin;
    std::unique_ptr<AltMobileKit> altMobileKit;
    std::unique_ptr<DesktopStoreRuntime> desktopStore;
    std::unique_ptr<ConsoleRuntime> console;
};

SocialPlatforms& Platforms();

}  // namespace engine::social
