#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "AccountStore.hpp"
#include "BackendOptions.hpp"
#include "Database.hpp"
#include "Routes.hpp"
#include "tests/support/TempFolder.hpp"

#include "BackendFixture.hpp"

namespace {

using namespace backend_tests;

constexpr std::string_view kPng("\x89PNG\r\n\x1a\n....", 12);

TEST_F(BackendTest, TheEntryDocumentNamesEveryHostUnderItsOwnAddress) {
    const httplib::Result entry = Call("GET", "/entry", {}, {}, false);
    ASSERT_EQ(entry->status, 200);
    const json hosts = Body(entry)["hosts"];
    for (const char* host : {"auth", "profile", "storage", "image", "upload"})
        EXPECT_EQ(hosts[host], Url() + "/" + host) << host;
    EXPECT_EQ(Body(entry)["http"]["maxConnectionPerServer"], 10);
    EXPECT_EQ(Call("GET", "/auth/ping", {}, {}, false)->status, 200);
}

TEST_F(BackendTest, ANewUserHasAPlayerNameAndReachesOnlyItsOwnProfile) {
    const json user = NewUser();
    const json other = NewUser();
    EXPECT_EQ(user["accessToken"]["expiresIn"], AccountStore::kAccessLifetime);
    EXPECT_EQ(user["refreshToken"]["expiresIn"], AccountStore::kRefreshLifetime);
    const httplib::Result own = Call("GET", "/profile/api/get/" + std::string(user["userId"]), Access(user));
    ASSERT_EQ(own->status, 200);
    EXPECT_TRUE(std::regex_match(std::string(Body(own)["name"]), std::regex("Player [0-9]{1,3}")))
        << own->body;
    EXPECT_TRUE(Body(own)["avatarUrl"].is_null());
    EXPECT_EQ(Call("GET", "/profile/api/get/" + std::string(other["userId"]), Access(user))->status, 403);
    EXPECT_EQ(Call("GET", "/profile/api/get/" + std::string(user["userId"]), Access(user), {}, false)->status,
              403)
        << "the project id is checked";
}

TEST_F(BackendTest, TokensAreCheckedByKindAndExpiry) {
    const json user = NewUser();
    const std::string profile = "/profile/api/get/" + std::string(user["userId"]);
    EXPECT_EQ(Call("GET", profile, Refresh(user))->status, 401) << "a refresh token is no access token";
    EXPECT_EQ(Call("GET", profile, "")->status, 401);
    EXPECT_EQ(Call("GET", "/auth/api/request-access-token", Access(user))->status, 403)
        << "an access token is no refresh token";
    EXPECT_EQ(Call("GET", "/auth/api/request-access-token", "0123")->status, 403);

    driftwood_backend::Database database(Database());
    database.Execute("UPDATE tokens SET expires = 0 WHERE kind = 0");
    EXPECT_EQ(Call("GET", profile, Access(user))->status, 401) << "an expired access token";
    const httplib::Result renewed = Call("GET", "/auth/api/request-access-token", Refresh(user));
    ASSERT_EQ(renewed->status, 200);
    EXPECT_EQ(Call("GET", profile, std::string(Body(renewed)["token"]))->status, 200);
}

TEST_F(BackendTest, AfterARestartTheOldRefreshTokenAndDeviceTokenStillWork) {
    const json user = NewUser();
    Restart();
    EXPECT_EQ(Call("GET", "/auth/api/request-access-token", Refresh(user))->status, 200);
    const httplib::Result again =
        Call("POST", "/auth/public/login/device-token", {},
             json{{"deviceToken", user["deviceToken"]}, {"deviceName", "x"}}.dump());
    ASSERT_EQ(again->status, 200);
    EXPECT_EQ(Body(again)["userId"], user["userId"]);
}

TEST_F(BackendTest, TheDatabaseIsTheOwnersAloneAndKeepsNoTokenOrCodeInClear) {
    const json user = NewUser();
    const httplib::Result code = Call("DELETE", "/auth/api/recovery-code", Refresh(user));
    ASSERT_EQ(code->status, 200);
    const std::string recoveryCode = Body(code)["recoveryCode"];
    EXPECT_EQ(recoveryCode.size(), 12u);
    EXPECT_TRUE(Body(Call("GET", "/auth/api/recovery-code", Refresh(user)))["recoveryCode"].is_null())
        << "a code is shown once";
    Stop();
    struct stat info {};
    ASSERT_EQ(::stat(Database().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    std::string stored;
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream file(Database() + suffix, std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    for (const std::string& secret :
         {Access(user), Refresh(user), std::string(user["deviceToken"]), recoveryCode})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    Start();
}

TEST_F(BackendTest, ARecoveryCodeLogsTheSameUserIn) {
    const json user = NewUser();
    const std::string code = Body(Call("DELETE", "/auth/api/recovery-code", Refresh(user)))["recoveryCode"];
    const httplib::Result login = Call("POST", "/auth/public/login/recovery-code", {},
                                       json{{"recoveryCode", code}, {"deviceName", "x"}}.dump());
    ASSERT_EQ(login->status, 200);
    EXPECT_EQ(Body(login)["userId"], user["userId"]);
}

TEST_F(BackendTest, RegistrationsAndFailedCodeLoginsPerAddressAreLimited) {
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Call("POST", "/auth/public/register")->status, 200) << i;
    EXPECT_EQ(Call("POST", "/auth/public/register")->status, 429);

    const std::string wrong = json{{"recoveryCode", "WRONGWRONGWR"}, {"deviceName", "x"}}.dump();
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Call("POST", "/auth/public/login/recovery-code", {}, wrong)->status, 401) << i;
    EXPECT_EQ(Call("POST", "/auth/public/login/recovery-code", {}, wrong)->status, 429);
}

struct ProfileChange {
    std::string body;  // with "OWN" standing for a picture address of this backend
    int status;
};

class ProfileChangeTest : public BackendTest, public testing::WithParamInterface<ProfileChange> {};

TEST_P(ProfileChangeTest, IsCheckedBeforeItIsKept) {
    const json user = NewUser();
    const httplib::Result uploaded = Upload(Access(user), std::string(kPng));
    ASSERT_EQ(uploaded->status, 200) << uploaded->body;
    const std::string own = Body(uploaded)["url"];
    std::string body = GetParam().body;
    if (const size_t at = body.find("OWN"); at != std::string::npos) body.replace(at, 3, own);
    const httplib::Result changed = Call("PATCH", "/profile/api/set", Access(user), body);
    EXPECT_EQ(changed->status, GetParam().status) << body << " -> " << changed->body;
    if (GetParam().status != 200) return;
    const json sent = json::parse(body);
    const json kept = Body(Call("GET", "/profile/api/get/" + std::string(user["userId"]), Access(user)));
    if (sent.contains("name")) {
        EXPECT_EQ(kept["name"], sent["name"]);
    }
    if (sent.contains("avatarUrl")) {
        EXPECT_EQ(kept["avatarUrl"], own);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileChangeTest,
    testing::Values(ProfileChange{R"({"name":"ab"})", 400}, ProfileChange{R"({"name":"abc"})", 200},
                    ProfileChange{R"({"name":"Ærøskøbing Sailor 20"})", 200},
                    ProfileChange{R"({"name":"a name of 21 letters!"})", 400},
                    ProfileChange{R"({"name":"tab\tname"})", 400}, ProfileChange{R"({"name":7})", 400},
                    ProfileChange{R"({"avatarUrl":"OWN"})", 200},
                    ProfileChange{R"({"avatarUrl":"https://elsewhere.example/a.png"})", 400},
                    ProfileChange{R"({"avatarUrl":"OWN/../../entry"})", 400}, ProfileChange{"[1,2]", 400},
                    ProfileChange{"not json", 400}));

TEST_F(BackendTest, PicturesArePngOrJpegByTheirBytesAndAtMostFourMebibytes) {
    const json user = NewUser();
    EXPECT_EQ(Upload(Access(user), "GIF89a....")->status, 415);
    EXPECT_EQ(Upload(Access(user), std::string(kPng) + std::string(kMaxPicture, 'x'))->status, 413);
    EXPECT_EQ(Upload("", std::string(kPng))->status, 401);
    const httplib::Result jpeg = Upload(Access(user), "\xff\xd8\xff\xe0 jpeg bytes");
    ASSERT_EQ(jpeg->status, 200);
    const std::string url = Body(jpeg)["url"];
    ASSERT_TRUE(url.starts_with(Url() + "/image/")) << url;
    const httplib::Result image = Call("GET", url.substr(Url().size()), {}, {}, false);
    ASSERT_EQ(image->status, 200);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(image->body, "\xff\xd8\xff\xe0 jpeg bytes");
}

TEST_F(BackendTest, AJsonBodyOverSixtyFourKibibytesIsRefused) {
    const json user = NewUser();
    const std::string large = json{{"name", std::string(kMaxJsonBody, 'a')}}.dump();
    EXPECT_EQ(Call("PATCH", "/profile/api/set", Access(user), large)->status, 413);
}

struct CommandLine {
    std::vector<std::string> arguments;
    std::string error;  // empty: understood
};

class BackendOptionsTest : public testing::TestWithParam<CommandLine> {};

TEST_P(BackendOptionsTest, AreReadOrRefused) {
    const ParsedBackendOptions parsed = ParseBackendOptions(GetParam().arguments);
    EXPECT_EQ(parsed.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackendOptionsTest,
    testing::Values(CommandLine{{"--db", "a.db"}, ""}, CommandLine{{"--db", "a.db", "--port", "0"}, ""},
                    CommandLine{{}, "--db FILE is required"},
                    CommandLine{{"--db", "a.db", "--port", "65536"}, "--port needs a number from 0 to 65535"},
                    CommandLine{{"--db", "a.db", "--cert", "c.pem"}, "--cert and --key go together"},
                    CommandLine{{"--db"}, "--db needs a value"},
                    CommandLine{{"--db", "a.db", "--verbose"}, "unknown option '--verbose'"}));

TEST(BackendOptionsDefaultsTest, ListenOnLoopbackPort8080AndDropATrailingSlashOfThePublicAddress) {
    const ParsedBackendOptions parsed =
        ParseBackendOptions({"--db", "a.db", "--public-url", "https://x.example/"});
    EXPECT_EQ(parsed.options.host, "127.0.0.1");
    EXPECT_EQ(parsed.options.port, 8080);
    EXPECT_EQ(parsed.options.publicUrl, "https://x.example");
}

}  // namespace
