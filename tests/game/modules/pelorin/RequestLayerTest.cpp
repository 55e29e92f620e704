/*
 * Tests the layer under the services: which headers a request carries, what a call sends as its
 * body, how server errors come back, and how the HTTP log is kept on disk. The API objects are
 * built directly on the backend's address, while tokens come from the current account of the
 * client made by the fixture. Some tests only build a request and read it; others send it and
 * compare what the backend saw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/http/HttpRequestError.hpp"
#include "game/modules/pelorin/api/z_HttpLogger.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"
#include "tests/support/StepUntil.hpp"

namespace pelorin_test {
namespace {

using engine::http::HttpMethod;

// The client's current account is a fresh offline one: empty token texts.
class RequestLayerTest : public PelorinTest {
protected:
    // Puts the account in place by hand and never calls Init, so no sign-in request mixes with
    // those the tests count. `backend` is a member and is built before this body runs, so its
    // address is ready.
    RequestLayerTest() {
        Pelorin::z_Pelorin& client = MakeClient(backend.url());
        client.auth->state = client.auth->CreateState();
        client.auth->state->SetCurrentAccount(client.auth->CreateOfflineAccount());
    }
    FakeBackend backend;
};

TEST_F(RequestLayerTest, OnlyApiPathsCarryATokenAndEachHostItsOwnHeaders) {
    const Pelorin::Auth::z_AuthApi auth(backend.url() + "/auth");
    // Paths outside "/api/" need no account, as they serve callers who have not signed in yet.
    for (const char* path : {"/ping", "/public/register"})
        EXPECT_TRUE(auth.CreateRequest(HttpMethod::Post, path).headers().empty()) << path;
    const engine::http::HttpRequest refresh = auth.CreateRequest(HttpMethod::Get, "/api/recovery-code");
    EXPECT_EQ(refresh.headers().Get("Authorization"), "Bearer ");
    EXPECT_EQ(refresh.headers().lines().size(), 1u) << "the accounts host sends nothing else";

    const Pelorin::Profile::z_ProfileApi profile(backend.url() + "/profile");
    const engine::http::HttpRequest get = profile.CreateRequest(HttpMethod::Get, "/api/get/u-1");
    EXPECT_EQ(get.url(), backend.url() + "/profile/api/get/u-1");
    EXPECT_EQ(get.headers().Get("Authorization"), "Bearer ") << "an offline account's empty access token";
    EXPECT_EQ(get.headers().Get("X-Project-Id"), content::kPelorinProjectId);
    EXPECT_EQ(get.headers().Get("Accept-Language"), "en");

    const Pelorin::Upload::z_UploadApi upload(backend.url() + "/upload");
    const engine::http::HttpRequest put = upload.CreateRequest(HttpMethod::Put, "/api/image");
    // The project id goes to the profile host but not to the upload host, though both get the
    // language.
    EXPECT_FALSE(put.headers().Has("X-Project-Id"));
    EXPECT_EQ(put.headers().Get("Accept-Language"), "en");
}

TEST_F(RequestLayerTest, AnApiRequestWithoutACurrentAccountIsNeverBuilt) {
    Auth().state->data->accounts.clear();
    Auth().state = Auth().CreateState();
    const Pelorin::Profile::z_ProfileApi profile(backend.url() + "/profile");
    // The throw comes from building the request, before anything could be sent without a token.
    // "/ping" never looks for an account, so it still builds.
    EXPECT_THROW(profile.CreateRequest(HttpMethod::Get, "/api/get/x"), std::runtime_error);
    EXPECT_NO_THROW(profile.CreateRequest(HttpMethod::Get, "/ping"));
}

TEST_F(RequestLayerTest, AProfileUpdateSendsOnlyTheMembersItChanges) {
    const Pelorin::Profile::z_ProfileApi profile(backend.url() + "/profile");
    testing_support::StepUntilDone(app(), profile.Set("Sailor", std::nullopt));
    testing_support::StepUntilDone(app(), profile.Set(std::nullopt, "http://127.0.0.1/image/a"));
    const std::vector<SeenRequest> sets = backend.SeenAt("/profile/api/set");
    ASSERT_EQ(sets.size(), 2u);
    // An unset member is left out altogether: a name sent along with a null avatarUrl would not
    // compare equal. The backend can so tell "leave as it is" from a new value.
    EXPECT_EQ(nlohmann::json::parse(sets[0].body), nlohmann::json({{"name", "Sailor"}}));
    EXPECT_EQ(nlohmann::json::parse(sets[1].body),
              nlohmann::json({{"avatarUrl", "http://127.0.0.1/image/a"}}));
    EXPECT_TRUE(log().Contains("Sending request to server to set profile"));
}

TEST_F(RequestLayerTest, AServerErrorFailsAJsonCallButNotAPlainOne) {
    backend.profileStatus = 500;
    const Pelorin::Profile::z_ProfileApi profile(backend.url() + "/profile");
    const engine::Task<Pelorin::Profile::GetProfileResponse> get = profile.Get("u-1");
    testing_support::StepUntilDone(app(), get);
    ASSERT_TRUE(get.IsFaulted());
    try {
        // The task keeps its exception, and rethrowing is the way to read the status. An error of
        // another type would pass the catch and fail the test.
        std::rethrow_exception(get.Exception());
    } catch (const engine::http::HttpRequestError& error) {
        EXPECT_EQ(error.status(), 500);
    }
    // "/ping" under the failing path answers 500 too: a plain answer, not a failure.
    const Pelorin::Profile::z_ProfileApi failing(backend.url() + "/profile/api/get");
    // Ping turns the status into a plain yes or no, so a 500 gives false and no exception.
    EXPECT_FALSE(testing_support::AwaitResult(app(), failing.Ping()));
    const Pelorin::Auth::z_AuthApi auth(backend.url() + "/auth");
    EXPECT_TRUE(testing_support::AwaitResult(app(), auth.Ping()));
    EXPECT_FALSE(backend.SeenAt("/auth/ping").at(0).hasAuthorization);
}

TEST_F(RequestLayerTest, TheHttpLogIsARingOfFilesEachHoldingOneEntryMoreThanTheCount) {
    Pelorin::z_HttpLogger& logger =
        engine::SceneObject::Create("Logger").AddComponent<Pelorin::z_HttpLogger>();
    logger.writeToConsole = false;
    // Counts line ends, one for each entry. The file is read back right after the writes, so an
    // entry must be on disk when Write returns; a file that cannot be opened counts as zero lines.
    const auto lines = [&](int index) {
        std::ifstream file(logger.GetFileName(index));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return std::count(text.begin(), text.end(), '\n');
    };
    // File 0 takes entries 1 to 101, and file 1 does not exist until entry 102 needs it.
    for (int entry = 1; entry <= 101; ++entry)
        logger.Write(engine::http::HttpLogLevel::Error, "entry " + std::to_string(entry));
    EXPECT_EQ(lines(0), 101);
    EXPECT_FALSE(std::filesystem::exists(logger.GetFileName(1)));
    logger.Write(engine::http::HttpLogLevel::Error, "");
    logger.Write(engine::http::HttpLogLevel::Error, "entry 102");
    EXPECT_EQ(lines(1), 1) << "entry 102 opens file 1; an empty entry is skipped";
    // Entries 102 to 202 fill file 1 with 101 lines. Entry 203 then wraps round to file 0, whose
    // old lines are dropped, not added to, so it holds a single line.
    for (int entry = 103; entry <= 203; ++entry)
        logger.Write(engine::http::HttpLogLevel::Error, "entry " + std::to_string(entry));
    EXPECT_EQ(lines(1), 101);
    EXPECT_EQ(lines(0), 1) << "entry 203 overwrites file 0";
    // Still two after the wrap: going round reuses a file and does not add a third.
    EXPECT_EQ(logger.GetLogFileNames().size(), 2u);
    EXPECT_EQ(std::filesystem::path(logger.logsFolder).filename(), "HttpLogs");
}

}  // namespace
}  // namespace pelorin_test
