/*
 * Checks how RemoteConfig reads its variables, parses a backend answer and decides when to fetch.
 * The getter and parser tests need no server; the fetch tests point the Pelorin backend URL at a
 * local HTTP server whose status and body are set with Answer. The variable set and its fetch time
 * are static state of RemoteConfig, so tests put known values there first and then check whether a
 * fetch replaced or kept them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/http/LocalHttpServer.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "tests/support/StepUntil.hpp"
#include "tests/support/TestApp.hpp"

namespace {

TEST(RemoteConfigGetters, ReadTheirTypesAndFallBackToTheCallersDefault) {
    // Declared before the app, which is given its path, so that the folder is destroyed after the
    // app.
    testing_support::TempFolder folder;
    engine::App app(testing_support::TestAppOptions(folder.path()));
    app.log().SetStderr(false);
    RemoteConfig::SetVariables(
        {{"true", "true"}, {"one", "1"}, {"zero", "0"}, {"half", "12.5"}, {"twelve", "12"}});
    EXPECT_FALSE(RemoteConfig::GetBool("true", true)) << "only \"1\" is true";
    EXPECT_TRUE(RemoteConfig::GetBool("one", false));
    EXPECT_FALSE(RemoteConfig::GetBool("zero", true));
    EXPECT_TRUE(RemoteConfig::GetBool("absent", true));
    // 12.5 is not cut down to 12: text that is not wholly an integer gives the default.
    EXPECT_EQ(RemoteConfig::GetInt("half", 7), 7);
    EXPECT_EQ(RemoteConfig::GetInt("twelve", 7), 12);
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("half", 1.0f), 12.5f);
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("true", 1.0f), 1.0f);
    EXPECT_EQ(RemoteConfig::GetString("absent", "lodka"), "lodka");
}

TEST(RemoteConfigGetters, NameThePlatformOfTheBuild) {
    testing_support::TempFolder folder;
    engine::App app(testing_support::TestAppOptions(folder.path()));
    EXPECT_EQ(RemoteConfig::GetPlatform(), "pc");
    app.application().platform = engine::RuntimePlatform::Console;
    EXPECT_EQ(RemoteConfig::GetPlatform(), "switch");
    app.application().platform = engine::RuntimePlatform::Android;
    EXPECT_EQ(RemoteConfig::GetPlatform(), "android");
}

TEST(RemoteConfigAnswer, ReadsNamesAndValuesInOrderAndRefusesWhatCannotBeTrusted) {
    struct Row {
        const char* text;
        std::optional<RemoteVariableSet> set;
    };
    // nullopt means the answer was refused, while an empty set is a valid answer that holds no
    // variables. A repeated name, a value that is a number instead of a string, data that is not
    // an array and a root that is not an object each refuse the whole answer, not just the entry.
    for (const Row& row : {
             Row{"", RemoteVariableSet()},
             Row{"{}", RemoteVariableSet()},
             Row{R"({"data":[{"name":"a","value":"1"},{"name":"b","value":"x"}]})",
                 RemoteVariableSet{{"a", "1"}, {"b", "x"}}},
             Row{R"({"data":[{"name":"a","value":"1"},{"name":"a","value":"2"}]})", std::nullopt},
             Row{R"({"data":[{"name":"a","value":5}]})", std::nullopt},
             Row{R"({"data":{"name":"a"}})", std::nullopt},
             Row{"not json", std::nullopt},
             Row{"[]", std::nullopt},
         })
        EXPECT_EQ(FetchResponse::FromJSON(row.text), row.set) << row.text;
}

// A component on a scene object fetching from a local server that answers what the test sets.
class RemoteConfigFetchTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        app().MakeCurrent();
        server_.server().Get("/config/api/variables",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 // The handler runs on a server thread while the test thread sets
                                 // the answer and reads the query, so the three shared fields are
                                 // touched only under mutex_.
                                 const std::lock_guard lock(mutex_);
                                 lastQuery_ = request.target;
                                 response.status = status_;
                                 response.set_content(answer_, "application/json");
                             });
        ASSERT_TRUE(server_.Start());
        Pelorin::SetBackendUrl(server_.Url(""));
        config_ = &engine::SceneObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
        config_->debug = true;
    }
    void Answer(int status, std::string text) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = std::move(text);
    }
    // Whether the fetch failed.
    bool FetchFails() {
        // Steps the app until the task is done. A false result means only that the task did not
        // fault: an answer with a duplicate name also ends this way, with the old set kept.
        const engine::Task<> fetch = config_->Fetch();
        testing_support::StepUntilDone(app(), fetch);
        return fetch.IsFaulted();
    }
    bool Logged(const std::string& line) const {
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.message == line) return true;
        return false;
    }
    std::string Query() {
        const std::lock_guard lock(mutex_);
        return lastQuery_;
    }

    engine::http::LocalHttpServer server_;
    std::mutex mutex_;
    int status_ = 200;
    std::string answer_;
    std::string lastQuery_;
    RemoteConfig* config_ = nullptr;
};

TEST_F(RemoteConfigFetchTest, AnAnswerReplacesTheSetAndItsFetchTime) {
    RemoteConfig::SetVariables({{"old", "1"}});
    Answer(200, R"({"data":[{"name":"HoursSeconds_Day","value":"0.5"}]})");
    ASSERT_FALSE(FetchFails());
    EXPECT_EQ(RemoteConfig::variables(), (RemoteVariableSet{{"HoursSeconds_Day", "0.5"}}));
    EXPECT_GT(RemoteConfig::lastFetchTime(), local_date_time::Now() - std::chrono::minutes(1));
    const std::string query = Query();
    const std::string prefix = "/config/api/variables?token=";
    ASSERT_TRUE(query.starts_with(prefix)) << query;
    // The 32 characters after the prefix are taken as the token. The rest must match exactly, so a
    // token of another length fails the next check, and the token itself is then searched for in
    // each captured log message.
    const std::string token = query.substr(prefix.size(), 32);
    EXPECT_EQ(query.substr(prefix.size() + 32), "&bundleId=com.driftwood.game&versionCode=0.1.0&platform=pc");
    for (const engine::LogEntry& entry : app_->log().captured())
        EXPECT_EQ(entry.message.find(token), std::string::npos)
            << "the log shows the token: " << entry.message;
    EXPECT_TRUE(Logged("Fetched"));
    EXPECT_TRUE(Logged("float = 0.500000"));
}

TEST_F(RemoteConfigFetchTest, ADuplicateNameKeepsTheSetAndTheFetchTime) {
    const local_date_time::LocalTime before = local_date_time::Now() - std::chrono::hours(3);
    RemoteConfig::SetVariables({{"kept", "1"}});
    // Set to three hours ago and compared for equality afterwards, so a refreshed timestamp beside
    // an unchanged set would fail too.
    RemoteConfig::SetLastFetchTime(before);
    Answer(200, R"({"data":[{"name":"a","value":"1"},{"name":"a","value":"2"}]})");
    ASSERT_FALSE(FetchFails());
    EXPECT_EQ(RemoteConfig::variables(), (RemoteVariableSet{{"kept", "1"}}));
    EXPECT_EQ(RemoteConfig::lastFetchTime(), before);
}

TEST_F(RemoteConfigFetchTest, AnEmptyAnswerEmptiesTheSetAndCountsAsAFetch) {
    RemoteConfig::SetVariables({{"gone", "1"}});
    // Starting from the smallest time, the later value checked below must come from the fetch.
    RemoteConfig::SetLastFetchTime(local_date_time::MinValue());
    Answer(200, "");
    ASSERT_FALSE(FetchFails());
    EXPECT_TRUE(RemoteConfig::variables().empty());
    EXPECT_GT(RemoteConfig::lastFetchTime(), local_date_time::MinValue());
}

TEST_F(RemoteConfigFetchTest, ARefusedOrOversizedAnswerFailsTheFetchAndKeepsTheSet) {
    // One answer is refused for its status; the other has status 200 but is one byte over
    // kMaxAnswerBytes. The set is put back for each case so that the first cannot affect the
    // second.
    for (const auto& [status, text] :
         {std::pair{403, std::string(R"({"error":"the token is not this project's"})")},
          std::pair{200, std::string(RemoteConfig::kMaxAnswerBytes + 1, ' ')}}) {
        RemoteConfig::SetVariables({{"kept", "1"}});
        Answer(status, text);
        EXPECT_TRUE(FetchFails()) << status;
        EXPECT_EQ(RemoteConfig::variables(), (RemoteVariableSet{{"kept", "1"}}));
    }
}

TEST_F(RemoteConfigFetchTest, WithoutReachabilityTheFetchEndsQuietly) {
    app().application().internetReachability = engine::NetworkReachability::NotReachable;
    // The app is not stepped before the check, so Init must finish on the spot; the empty query
    // shows that the server was not contacted.
    const engine::Task<> init = config_->Init();
    ASSERT_TRUE(init.IsCompleted()) << "nothing to wait for";
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged("No internet connection"));
    EXPECT_TRUE(Query().empty());
}

TEST_F(RemoteConfigFetchTest, AStoredSetIsRefreshedOnlyOnceItIsOlderThanTheInterval) {
    Answer(200, R"({"data":[{"name":"fresh","value":"1"}]})");
    config_->secondsBetweenFetch = 3600;
    RemoteConfig::SetVariables({{"stored", "1"}});
    // Ten minutes is 600 seconds, below the interval of 3600, so the stored set is still fresh
    // enough.
    RemoteConfig::SetLastFetchTime(local_date_time::Now() - std::chrono::minutes(10));
    EXPECT_TRUE(config_->Init().IsCompletedSuccessfully()) << "no fetch";
    // Two hours is 7200 seconds, over the interval, so a refresh starts, but Init returns with the
    // stored set still in place.
    RemoteConfig::SetLastFetchTime(local_date_time::Now() - std::chrono::hours(2));
    EXPECT_TRUE(config_->Init().IsCompletedSuccessfully()) << "the boot does not wait for the refresh";
    EXPECT_EQ(RemoteConfig::variables(), (RemoteVariableSet{{"stored", "1"}}));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The test holds no task for the refresh, so the loop steps the app until the new name
    // appears, for about ten seconds at most. The short sleep gives the server's thread time to
    // answer.
    while (!RemoteConfig::variables().contains("fresh") && std::chrono::steady_clock::now() < giveUp) {
        app().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(RemoteConfig::variables(), (RemoteVariableSet{{"fresh", "1"}}))
        << "the refresh replaced the set";
}

TEST_F(RemoteConfigFetchTest, WithoutABackendNothingIsFetched) {
    // Replaces the local server's URL from SetUp, and must do so before Init runs.
    Pelorin::SetBackendUrl("");
    const engine::Task<> init = config_->Init();
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged("Remote variables: no backend named, nothing is fetched"));
    EXPECT_EQ(RemoteConfig::GetFloat("HoursSeconds_Day", 0.25f), 0.25f);
}

}  // namespace
