/*
 * In-memory implementations of the platform interfaces: public fields set beforehand decide the
 * answers, and other fields record the calls for later inspection. Most callbacks run inside the
 * call itself and may be empty. The sign-ins of the AltMobileKit version are the exception, as
 * they are stored until Answer is called.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/social/SocialPlatforms.hpp"

namespace engine::social {

// Answers as its fields say and keeps what it was asked.
class ScriptedSocialInterface final : public SocialInterface {
public:
    bool authenticated = false;
    bool authenticationSucceeds = false;
    std::vector<std::string> platformAchievements;
    std::vector<std::pair<std::string, double>> reported;
    int achievementScreens = 0;

    bool LocalUserAuthenticated() const override { return authenticated; }
    void Authenticate(std::function<void(bool)> done) override {
        // A failed attempt also clears an earlier sign-in, since the field takes the outcome
        // either way.
        authenticated = authenticationSucceeds;
        if (done) done(authenticationSucceeds);
    }
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) override {
        // Each report is appended, so repeated ids stay visible in call order; the progress is
        // neither checked nor clamped.
        reported.emplace_back(id, progress);
        if (done) done(true);
    }
    void ShowAchievementsUI() override { ++achievementScreens; }
    void LoadAchievements(std::function<void(std::vector<std::string>)> done) override {
        if (done) done(platformAchievements);
    }
};

class ScriptedMobileGamesPlugin final : public MobileGamesPlugin {
public:
    bool supported = false;
    bool activated = false;
    int leaderboardScreens = 0;
    std::vector<std::pair<std::string, int64_t>> scores;

    bool SupportsDevice() const override { return supported; }
    // The debug flag is ignored, and activation succeeds even when the device counts as
    // unsupported.
    void InitializeAndActivate(bool) override { activated = true; }
    void ShowLeaderboardUI() override { ++leaderboardScreens; }
    void ReportScore(const std::string& id, int64_t score) override { scores.emplace_back(id, score); }
};

// Its sign-ins answer only when the test calls `AnswerSilentSignIn` or `AnswerSignIn`.
class ScriptedAltMobileKit final : public AltMobileKit {
public:
    bool applicationSetUp = false;
    // One slot per kind of sign-in: a second request before the answer replaces the first, whose
    // callback then never runs.
    std::function<void(std::optional<AltMobileAccount>)> pendingSilentSignIn;
    std::function<void(std::optional<AltMobileAccount>)> pendingSignIn;
    std::vector<std::string> revealed;
    std::vector<std::pair<std::string, int32_t>> steps;
    int achievementLists = 0;

    void SetUpApplication() override { applicationSetUp = true; }
    void SilentSignIn(std::function<void(std::optional<AltMobileAccount>)> done) override {
        pendingSilentSignIn = std::move(done);
    }
    void SignIn(std::function<void(std::optional<AltMobileAccount>)> done) override {
        pendingSignIn = std::move(done);
    }
    void ShowAchievementList(std::function<void(bool)> done) override {
        ++achievementLists;
        if (done) done(true);
    }
    void Reveal(const std::string& id, std::function<void(bool)> done) override {
        revealed.push_back(id);
        if (done) done(true);
    }
    void SetSteps(const std::string& id, int32_t count, std::function<void(bool)> done) override {
        steps.emplace_back(id, count);
        if (done) done(true);
    }
    // Settles whichever of the two slots is passed in; nullopt stands for a sign-in without an
    // account. With nothing pending it does nothing.
    static void Answer(std::function<void(std::optional<AltMobileAccount>)>& pending,
                       std::optional<AltMobileAccount> account) {
        // The slot is emptied before the callback runs, so a callback that signs in again can fill
        // it without losing the new request.
        auto done = std::exchange(pending, nullptr);
        if (done) done(std::move(account));
    }
};

class ScriptedDesktopStoreRuntime final : public DesktopStoreRuntime {
public:
    bool initialized = false;
    bool Initialized() const override { return initialized; }
};

// By default the console's least runtime: its start never succeeds. With `starts` it runs, adds a
// user when asked (or fails the sign-in with `userFails`) and keeps the invites it is given.
class ScriptedConsoleRuntime final : public ConsoleRuntime {
public:
    bool starts = false;
    bool userFails = false;
    bool multiplayerPrivileges = false;
    bool communicationPrivileges = true;
    std::vector<std::string> invites;

    bool Start() override { return starts; }
    // The logged-out action is unnamed because this script never runs it.
    void AddUser(std::function<void()> onAdded, std::function<void()>,
                 std::function<void()> onError) override {
        // Without a started runtime no action runs at all, so a caller that waits for an outcome
        // keeps waiting.
        if (!starts) return;
        if (userFails) {
            if (onError) onError();
        } else if (onAdded) {
            onAdded();
        }
    }
    bool HasMultiplayerPrivileges() const override { return multiplayerPrivileges; }
    bool CheckCommunicationPrivileges() const override { return communicationPrivileges; }
    void SendInvites(const std::string& inviteData) override {
        // Invites sent while the runtime is not started are dropped without a trace.
        if (starts) invites.push_back(inviteData);
    }
};

}  // namespace engine::social
