/*
 * Tests how the client starts its services and how the entry service fetches the addresses the
 * others use. The frame tests attach small services that note their calls, or keep a state, to
 * scene objects and check the order, the log and the effect of a failure. The entry tests fill the
 * address lists by hand, run only that service's start and look at the addresses the others end up
 * with. Log lines and error counts are part of what is checked, so an additional message can fail
 * a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "game/modules/pelorin/api/z_HttpLogger.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"
#include "game/modules/pelorin/image/z_ImageService.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"
#include "tests/support/StepUntil.hpp"

namespace pelorin_test {
namespace {

// Notes its steps in a list the test reads.
class NotingService : public Pelorin::z_BaseService {
public:
    // Has to be set before the start, because both methods write through it without a check.
    std::vector<std::string>* steps = nullptr;
    bool throwInInit = false;

    engine::Task<> Init() override {
        steps->push_back(gameObject().name() + " init");
        // The step is noted before the throw, so a broken service still appears in the list. As
        // this is a coroutine, the exception goes to the task's promise and not straight out of
        // the call.
        if (throwInInit) throw std::runtime_error("broken " + gameObject().name());
        co_await z_BaseService::Init();
    }
    void OnInitializationComplete() override { steps->push_back(gameObject().name() + " complete"); }
};

// The smallest record a state can hold. Its type name is also the name of the file that the pause
// test looks for.
struct EmptyRecord : Pelorin::z_BaseServiceStateData {
    int32_t value = 0;
    uint16_t GetSchemeVersion() const override { return 1; }
};
DRIFTWOOD_FIELDS(EmptyRecord, value)

class StatefulService : public Pelorin::z_BaseServiceWithState<Pelorin::z_BaseServiceState<EmptyRecord>> {
public:
    std::unique_ptr<Pelorin::z_BaseServiceState<EmptyRecord>> CreateState() override {
        return std::make_unique<Pelorin::z_BaseServiceState<EmptyRecord>>();
    }
};

using FrameTest = PelorinTest;

TEST_F(FrameTest, WithoutServicesTheStartLogsItsFourLinesAndRaisesItsEvent) {
    Pelorin::z_Pelorin& client = engine::SceneObject::Create("Bare").AddComponent<Pelorin::z_Pelorin>();
    // Turned off so that the only start is the one the test runs itself; another would double the
    // lines and the event count.
    client.autoInitOnStart = false;
    int raised = 0;
    client.onInitialized.Subscribe([&] { ++raised; });
    Run(client.Init());
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log().captured()) lines.push_back(entry.message);
    // The whole captured log is compared, so both the order and the absence of a fifth line are
    // checked. With no service attached the client ends up not connected.
    EXPECT_EQ(lines, (std::vector<std::string>{"Pelorin Init. Start init services", "Pelorin Init complete",
                                               "Pelorin OnInitializationComplete complete",
                                               "Pelorin Connect False"}));
    EXPECT_TRUE(client.isInitialized);
    EXPECT_EQ(raised, 1);
}

TEST_F(FrameTest, AServiceThatFailsToStartIsDeactivatedAndTheOthersStillStartAndComplete) {
    Pelorin::z_Pelorin& client = engine::SceneObject::Create("Client").AddComponent<Pelorin::z_Pelorin>();
    client.autoInitOnStart = false;
    std::vector<std::string> steps;
    std::vector<NotingService*> services;
    for (const char* name : {"First", "Broken", "Last"}) {
        // The services hang below the client's object, which is where it finds them, and they
        // start in the order they were added.
        NotingService& service =
            engine::SceneObject::Create(name, &client.gameObject().transform()).AddComponent<NotingService>();
        service.steps = &steps;
        service.throwInInit = std::string(name) == "Broken";
        services.push_back(&service);
    }
    Run(client.Init());
    // Completion begins only after the last service has had its start, and it reaches the broken
    // one as well.
    EXPECT_EQ(steps, (std::vector<std::string>{"First init", "Broken init", "Last init", "First complete",
                                               "Broken complete", "Last complete"}));
    // The failure switches off that service's own object alone; its neighbours count as started.
    EXPECT_FALSE(services[1]->gameObject().activeSelf());
    EXPECT_TRUE(services[0]->isInitialized());
    EXPECT_TRUE(services[2]->isInitialized());
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log().Contains("broken Broken", engine::LogLevel::Error));
}

TEST_F(FrameTest, AStatefulServiceWritesAtPauseOnlyOnceItsStateExists) {
    StatefulService& service = engine::SceneObject::Create("Stateful").AddComponent<StatefulService>();
    const std::filesystem::path file = data_.path() / "Game" / "NotSynced" / "EmptyRecord.json";
    app().SetPaused(true);
    // Resumed so that the pause after the start is a real change again and can trigger a write.
    app().SetPaused(false);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Errors(), 0);
    // The start creates the state. Before it a pause has nothing to write, and it must neither
    // leave a file nor log an error.
    Run(service.InvokeInit());
    app().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FrameTest, LosingTheConnectionWhileOnlineIsLoggedOnceAndDoesNotComeBack) {
    FakeBackend backend;
    Pelorin::z_Pelorin& client = Started(backend.url());
    ASSERT_TRUE(client.isOnline.Value());
    engine::App::Current().application().internetReachability = engine::NetworkReachability::NotReachable;
    // A few frames pass in each condition, so the client has the chance to notice the loss and,
    // further down, the return.
    app().Step(3);
    engine::App::Current().application().internetReachability =
        engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    app().Step(3);
    EXPECT_EQ(Lines("Connection lost"), 1);
    // Reachability alone does not bring the client back online; the flag stays down after the
    // network has returned.
    EXPECT_FALSE(client.isOnline.Value());
}

struct UrlsCase {
    bool developmentMode;
    bool debugBuild;
    const char* expected;
};

class EntryUrlsTest : public PelorinTest, public testing::WithParamInterface<UrlsCase> {};

TEST_P(EntryUrlsTest, TheDevelopmentListIsUsedOnlyInADebugBuildWithTheFlag) {
    Pelorin::z_Pelorin& client = MakeClient("");
    client.developmentMode = GetParam().developmentMode;
    engine::App::Current().application().isDevelopmentBuild = GetParam().debugBuild;
    auto* entry = client.GetComponentInChildren<Pelorin::z_EntryService>();
    // Each list holds one telling word, so the result shows directly which list was taken.
    entry->urlsProd = {"prod"};
    entry->urlsDev = {"dev"};
    EXPECT_EQ(entry->urls(), std::vector<std::string>{GetParam().expected});
}

// All four combinations of flag and build are listed; only true with true leads to the development
// list.
INSTANTIATE_TEST_SUITE_P(Table, EntryUrlsTest,
                         testing::Values(UrlsCase{true, true, "dev"}, UrlsCase{true, false, "prod"},
                                         UrlsCase{false, true, "prod"}, UrlsCase{false, false, "prod"}));

using EntryTest = PelorinTest;

TEST_F(EntryTest, AnEmptyAddressListGivesNoConfigurationWithoutARequest) {
    FakeBackend backend;
    Pelorin::z_Pelorin& client = MakeClient("");
    auto* entry = client.GetComponentInChildren<Pelorin::z_EntryService>();
    // Remembered before the start, to show that a missing configuration leaves the service's
    // address as it was.
    const std::string authAddress = client.auth->baseUrl;
    Run(entry->InvokeInit());
    EXPECT_TRUE(log().Contains("Config is null", engine::LogLevel::Error));
    EXPECT_TRUE(entry->isInitialized()) << "the entry service still counts as started";
    EXPECT_EQ(client.auth->baseUrl, authAddress);
    // The backend is up only to show that it receives nothing.
    EXPECT_TRUE(backend.Seen().empty());
}

TEST_F(EntryTest, AnUnreachableAddressIsLoggedAndTheNextOnesHostsAreApplied) {
    FakeBackend backend;
    Pelorin::z_Pelorin& client = MakeClient(backend.url());
    auto* entry = client.GetComponentInChildren<Pelorin::z_EntryService>();
    const std::string storageLeft = client.upload->baseUrl;
    // The first address is meant to refuse the connection, so the service has to go on to the
    // second. The order matters: with the working one in front, the failure would not occur.
    entry->urlsProd = {"http://127.0.0.1:1/entry", backend.url() + "/entry"};
    // Silenced so that the error count below takes in only the entry service's message about the
    // failed address.
    client.GetComponent<Pelorin::z_HttpLogger>()->writeToConsole = false;  // the client's own line
    Run(entry->InvokeInit());
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(client.auth->baseUrl, backend.url() + "/auth");
    EXPECT_EQ(client.profile->baseUrl, backend.url() + "/profile");
    EXPECT_EQ(client.upload->baseUrl, backend.url() + "/upload");
    EXPECT_EQ(Pelorin::z_ImageService::baseUrl(), backend.url() + "/image");
    // The limits 4 and 5 come from the "http" part of the fetched document. They are set on the
    // shared HTTP client and so reach beyond this service.
    EXPECT_EQ(engine::http::HttpClient::Shared().maxConnectionsPerServer(), 4);
    EXPECT_EQ(engine::http::HttpClient::Shared().connectTimeout(), 5.0);
}

TEST_F(EntryTest, ADocumentWithoutHostsFailsTheEntryStart) {
    FakeBackend backend;
    backend.entryHasHosts = false;
    Pelorin::z_Pelorin& client = MakeClient(backend.url());
    auto* entry = client.GetComponentInChildren<Pelorin::z_EntryService>();
    Run(entry->InvokeInit());
    // Unlike an empty address list, which leaves the service started, a document that arrives
    // without its hosts makes the start fail and switches the service's object off.
    EXPECT_FALSE(entry->isInitialized());
    EXPECT_FALSE(entry->gameObject().activeSelf());
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
}  // namespace pelorin_test
