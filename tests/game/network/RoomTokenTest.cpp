// The signed room token the authentication values carry for servers that ask for one.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/server/TokenAuth.hpp"
#include "game/network/NetAuthentication.hpp"
#include "game/player/NetUserId.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {
namespace {

// Both TokenFor and the server's verifier in the connect test use this one value, so a refusal
// there comes from the user or the expiry, not from a different key.
const std::string kSecret = "a-room-secret-of-some-length";

// Counts in whole seconds since the epoch, the unit the expiry part of a token holds. The
// parameter list below calls it when the tests are registered, so the hour has to outlast the
// whole run.
int64_t InAnHour() {
    return static_cast<int64_t>(std::time(nullptr)) + 3600;
}

// The token part ("EXPIRY.SIGNATURE") of a signed parameter.
std::string TokenFor(const std::string& userId, int64_t expiry) {
    // The signed parameter starts with its own key, and dropping those six characters leaves the
    // bare "EXPIRY.SIGNATURE" that SetRoomToken and Query take. Query puts the key back itself.
    return engine::TokenParameters(kSecret, userId, expiry).substr(std::string("token=").size());
}

using RoomTokenTest = testing_support::AppTest;

TEST_F(RoomTokenTest, TheQueryEndsWithTheTokenOnlyWhenThereIsOne) {
    NetAuthenticationMobile::AuthParameters parameters{"LinuxPlayer", "id", "1.0", "00"};
    EXPECT_EQ(NetAuthenticationMobile::Query(parameters),
              "platform=LinuxPlayer&bundleId=id&version=1.0&countryCode=00&");
    EXPECT_EQ(NetAuthenticationMobile::Query(parameters, "2000.AB12"),
              "platform=LinuxPlayer&bundleId=id&version=1.0&countryCode=00&token=2000.AB12&");
}

struct FileCase {
    const char* name;
    // An absent value and an empty string are different cases: with none the file is not created,
    // with "" it exists but has no first line to read.
    std::optional<std::string> content;  // none: no file
    std::optional<std::string> token;    // none: refused
};

TEST_F(RoomTokenTest, ATokenFileHoldsOneTokenOfTheSignedForm) {
    // The accepted rows show what is trimmed: the line ending, with or without a carriage return,
    // and everything after the first line. The refused rows each break one rule: digits before the
    // dot, hex digits after it, neither part empty, no leading space.
    const std::vector<FileCase> cases = {
        {"line", "2000.AB12cd\n", "2000.AB12cd"},
        {"windows line", "2000.AB12\r\n", "2000.AB12"},
        {"bare", "2000.AB12", "2000.AB12"},
        {"later lines ignored", "2000.AB12\nsomething else\n", "2000.AB12"},
        {"no file", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"no dot", "2000AB12\n", std::nullopt},
        {"no expiry", ".AB12\n", std::nullopt},
        {"no signature", "2000.\n", std::nullopt},
        {"letters in the expiry", "20x0.AB12\n", std::nullopt},
        {"not hex", "2000.AB&x=1\n", std::nullopt},
        {"spaces", " 2000.AB12\n", std::nullopt},
    };
    for (const FileCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = (data_.path() / "room.token").string();
        // All cases share one path, so the file of the case before must go first; otherwise "no
        // file" would read the token left by "later lines ignored".
        std::remove(path.c_str());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the reader opens the file.
        if (test.content) std::ofstream(path) << *test.content;
        std::string error;
        const auto token = NetAuthentication::ReadRoomTokenFile(path, error);
        EXPECT_EQ(token, test.token);
        // The error text and the token exclude each other: a refusal has to give a reason and an
        // accepted file must leave the error empty.
        EXPECT_EQ(error.empty(), test.token.has_value()) << error;
        // An empty search text is found at position 0 of any string, so the empty file has to be
        // left out of this check.
        if (test.content && !test.content->empty()) {
            EXPECT_EQ(error.find(test.content->substr(0, test.content->find('\n'))), std::string::npos)
                << "the error never quotes the file";
        }
    }
}

struct ConnectCase {
    const char* name;
    bool signedForThisUser;
    // Zero stands for no token at all and is tested before signing; any other value is signed as
    // it is, even one long past.
    int64_t expiry;
    bool connects;
};

class RoomTokenConnectTest : public testing_support::AppTest,
                             public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(RoomTokenConnectTest, AServerThatAsksForTokensAdmitsOnlyAValidOneForThisUser) {
    app().MakeCurrent();
    auto network = std::make_shared<engine::LoopbackNetwork>();
    engine::RoomServerSettings settings;
    settings.verifier = engine::MakeTokenVerifier(kSecret);
    // The name must match the one in the region list below, since the region "eu" leads the
    // connection to the server by that name.
    network->AddServer("eu-server", settings);
    engine::RoomService& rooms = engine::RoomService::Get();
    rooms.SetConnector(network);
    rooms.settings().regions = {{"eu", "eu-server"}};
    rooms.settings().appId = "test-app";

    const ConnectCase& test = GetParam();
    // For another user the token is still well formed, unexpired and signed with the right key.
    // Only the user id under the signature differs, so a refusal shows that the id is checked.
    const std::string token =
        test.expiry == 0 ? std::string()
                         : TokenFor(test.signedForThisUser ? NetUserId() : "someone else", test.expiry);
    // The token is set before AddAuthentication, and both come before Connect, so that the
    // connection attempt carries it.
    NetAuthentication::SetRoomToken(token);
    NetAuthentication::AddAuthentication();
    // Connect reports Started for the refused cases too; the server's answer only shows in the
    // frames that follow.
    ASSERT_EQ(rooms.Connect(), engine::ConnectAnswer::Started);
    // An admitted guest leaves the loop early, while a refused one uses up all 30 frames before
    // the check.
    for (int frame = 0; frame < 30 && !rooms.IsConnectedAndReady(); ++frame) app().Step();
    EXPECT_EQ(rooms.IsConnectedAndReady(), test.connects);
    rooms.Disconnect();
    // Without a token there is nothing to look for, and an empty text would be found in every log
    // entry.
    if (token.empty()) return;
    for (const engine::LogEntry& entry : log().captured())
        EXPECT_EQ(entry.message.find(token), std::string::npos) << "logged: " << entry.message;
}

INSTANTIATE_TEST_SUITE_P(Tokens, RoomTokenConnectTest,
                         ::testing::Values(ConnectCase{"valid", true, InAnHour(), true},
                                           ConnectCase{"none", true, 0, false},
                                           ConnectCase{"another user's", false, InAnHour(), false},
                                           ConnectCase{"expired", true, 1000, false}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in test
                             // names, so "another user's" becomes "another_user_s".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ' || c == '\'') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace network_test
