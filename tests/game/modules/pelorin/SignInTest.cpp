/*
 * Runs the client's sign-in against a scripted backend or a dead address and checks which account,
 * player folder, popups and log lines result. A typical test starts the client, changes what is
 * stored or how the backend answers, then restarts and starts again, so the second start works
 * from the files the first one left in the game folder. Changes to the account in memory must
 * therefore be saved before a restart. The backend object lives through the restarts, so its
 * request counts add up over all starts of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/http/LocalHttpServer.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"
#include "tests/support/StepUntil.hpp"

namespace pelorin_test {
namespace {

class SignInTest : public PelorinTest {
protected:
    // An address on this machine where nothing listens.
    static std::string Unreachable() {
        // The server is started only to obtain a port that Url can report. The address is taken
        // before Stop, after which a connection to it finds no listener.
        engine::http::LocalHttpServer server;
        server.Start();
        const std::string url = server.Url("");
        server.Stop();
        return url;
    }
    // Reads the state file as raw bytes. A missing file gives an empty string, which would satisfy
    // each "not found" check, so a caller should also look for something that must be there.
    std::string StateFile() const {
        std::ifstream file(GameFolder() / "z_AuthStateData.json", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    FakeBackend backend;
};

TEST_F(SignInTest, AnOfflineAccountIsANumberedPlayerWithAGuidAndEmptyTokens) {
    Pelorin::z_Pelorin& client = MakeClient("");
    const Pelorin::Auth::z_LoginAccount account = client.auth->CreateOfflineAccount();
    EXPECT_TRUE(std::regex_match(account.playerName, std::regex("Player [0-9]{1,3}"))) << account.playerName;
    // The pattern is a version 4 UUID in lower case: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        account.playerId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << account.playerId;
    EXPECT_FALSE(account.isRegistered);
    EXPECT_TRUE(account.accessToken.token.empty());
    // ASSERT rather than EXPECT, because the next line dereferences the optional token.
    ASSERT_TRUE(account.refreshToken);
    EXPECT_TRUE(account.refreshToken->token.empty());
    EXPECT_NE(account.playerId, client.auth->CreateOfflineAccount().playerId);
}

TEST_F(SignInTest, WithTheServerDownBothPopupsShowInOrderAndTheOfflineFolderIsUsedUntilARegistrationMovesIt) {
    Started(Unreachable());
    EXPECT_FALSE(Client().isOnline.Value());
    EXPECT_EQ(popups, SignInFailedPopups());
    const std::string offlineFolder = "player_" + Account().playerId;
    EXPECT_EQ(PlayerFolder(), offlineFolder);
    EXPECT_TRUE(log().Contains("Pelorin Connect False"));
    // The planted file shows later whether the folder was moved with its contents or merely
    // replaced by a new one.
    std::filesystem::create_directories(GameFolder() / offlineFolder / "Synced");
    std::ofstream(GameFolder() / offlineFolder / "Synced" / "kept.txt") << "kept";

    Restart();
    Started(backend.url());
    EXPECT_TRUE(Client().isOnline.Value());
    EXPECT_TRUE(popups.empty());
    // Exactly one registration: the offline account from the first start becomes u-1, and its
    // folder is renamed after the new id.
    EXPECT_EQ(backend.SeenAt("/auth/public/register").size(), 1u);
    EXPECT_EQ(Account().playerId, "u-1");
    EXPECT_TRUE(Account().isRegistered);
    EXPECT_EQ(PlayerFolder(), "player_u-1");
    EXPECT_TRUE(std::filesystem::exists(GameFolder() / "player_u-1" / "Synced" / "kept.txt"));
    EXPECT_FALSE(std::filesystem::exists(GameFolder() / offlineFolder));
    EXPECT_TRUE(log().Contains("Pelorin Connect True"));
}

TEST_F(SignInTest, TheStoredCredentialsAreSealedAndALostKeyDropsThemWithAWarning) {
    Started(backend.url());
    // Brings the file up to date with the account in memory before its bytes are read.
    Auth().state->SaveSync();
    const std::string stored = StateFile();
    for (const char* secret : {"device-1", "refresh-u-1", "access-u-1", "access-again"})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret << " in " << stored;
    // The folder name stays readable, which also proves that the file was really read and the
    // searches above did not pass on an empty string.
    EXPECT_NE(stored.find("\"playerFolderName\":\"player_u-1\""), std::string::npos) << stored;

    Restart();
    // Removed between the two starts, so the next one finds the sealed credentials without the key
    // that opens them.
    std::filesystem::remove(GameFolder() / "Accounts.key");
    Started(backend.url());
    EXPECT_TRUE(log().Contains("no longer open", engine::LogLevel::Warning));
    EXPECT_FALSE(Client().isOnline.Value()) << "without its tokens the account cannot sign in";
}

TEST_F(SignInTest, ARefusedRefreshTokenLogsADeviceAccountInAgainButLeavesARecoveryCodeAccountOffline) {
    Started(backend.url());
    Restart();
    backend.refreshStatus = 403;
    Started(backend.url());
    EXPECT_TRUE(Client().isOnline.Value());
    // The count covers both starts. It must still be 2 at the end of the test, since an account
    // without a device token has nothing to log in again with.
    EXPECT_EQ(backend.SeenAt("/auth/public/login/device-token").size(), 2u);
    EXPECT_EQ(Account().refreshToken->token, "refresh-u-1");
    EXPECT_EQ(Errors(), 0) << "a refused refresh token is not an error";

    // With the device token gone only the refresh token is left, and the backend still answers
    // that with 403. Saving carries the change over the restart.
    Account().deviceToken.clear();
    Auth().state->SaveSync();
    Restart();
    Started(backend.url());
    EXPECT_FALSE(Client().isOnline.Value());
    EXPECT_EQ(popups, SignInFailedPopups());
    EXPECT_EQ(backend.SeenAt("/auth/public/login/device-token").size(), 2u);
    EXPECT_EQ(PlayerFolder(), "player_u-1");
}

TEST_F(SignInTest, AnAccessTokenIsRefreshedWithSeventySecondsLeftButNotWithSeventyOne) {
    Started(backend.url());
    Account().accessToken = Pelorin::Auth::z_JwtToken::Make("short", 70);
    EXPECT_TRUE(Auth().AccessTokenNeedsUpdate());
    Account().accessToken = Pelorin::Auth::z_JwtToken::Make("long", 71);
    EXPECT_FALSE(Auth().AccessTokenNeedsUpdate());

    // The loop checks at once when it starts: a short token is replaced, and not written.
    Account().accessToken = Pelorin::Auth::z_JwtToken::Make("short", 10);
    // Starting the client may already have asked for a token, so the test compares with this count
    // instead of expecting exactly one request.
    const size_t before = backend.SeenAt("/auth/api/request-access-token").size();
    Auth().StartUpdateAccessToken().Forget();
    // The answer comes over a real connection, so the wait is bounded by the wall clock, not by
    // frames. If ten seconds pass, the loop ends and the check after it fails instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Account().accessToken.token != "access-again" && std::chrono::steady_clock::now() < giveUp) {
        app().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Account().accessToken.token, "access-again");
    EXPECT_EQ(backend.SeenAt("/auth/api/request-access-token").size(), before + 1);
    EXPECT_EQ(backend.SeenAt("/auth/api/request-access-token").back().authorization, "Bearer refresh-u-1");
}

TEST_F(SignInTest, ASignedInStartCopiesTheProfileIntoTheAccount) {
    Started(backend.url());
    EXPECT_EQ(Account().playerName, "Server Name");
    EXPECT_EQ(Client().profile->playerProfile().id, "u-1");
    EXPECT_EQ(Client().playerId(), "u-1");
}

}  // namespace
}  // namespace pelorin_test
