// Connecting: the server's verifier, the transport setting and the choice of region.
#include <optional>

#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::ClientState;
using engine::ConnectAnswer;
using engine::DisconnectCause;

// Refuses a banned user and a missing token; echoes what it was shown in the answer's data.
engine::AuthAnswer Verify(const engine::AuthRequest& request) {
    // The accepting branch leaves the accepted flag alone and so relies on a new answer being an
    // accepting one.
    engine::AuthAnswer answer;
    // The ban is looked at before the token, so a banned user with a good token still reads the
    // ban message.
    if (request.userId == "banned") {
        answer.accepted = false;
        answer.message = "this account is banned";
    } else if (request.parameters.find("token=good") == std::string::npos) {
        answer.accepted = false;
        answer.message = "bad token";
    } else {
        // The id differs from the one the client asked for, so a test can tell that the client
        // took over the server's id.
        answer.userId = "verified-" + request.userId;
        // The answer's data holds strings, hence the conversion of the numeric type.
        answer.data = {{"parameters", request.parameters},
                       {"appId", request.appId},
                       {"version", request.appVersion},
                       {"type", std::to_string(request.type)}};
    }
    return answer;
}

// Runs each test against a server that asks Verify about every client, once per back end in the
// suite below.
class Authentication : public NetTest {
protected:
    void SetUp() override {
        engine::RoomServerSettings settings;
        settings.verifier = Verify;
        backend_ = MakeBackend(GetParam(), std::move(settings));
    }

    // Adds a peer with its credentials and version filled in but does not connect it. The values
    // have to be in place before Connect, as they travel with the request.
    Peer& Presenting(const std::string& userId, const std::string& parameters) {
        Peer& peer = AddPeer(userId);
        peer.service().authValues().parameters = parameters;
        peer.service().settings().appVersion = "1.4";
        return peer;
    }
};

TEST_P(Authentication, AnAcceptedClientGetsTheVerifiersUserIdAndData) {
    Peer& peer = Presenting("ana", "token=good&x=1&");
    ASSERT_EQ(peer.service().Connect(), ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return peer.service().IsConnectedAndReady(); }));
    EXPECT_TRUE(peer.log.Has("AuthResponse"));
    // The parameters must reach the verifier unchanged, down to the trailing ampersand.
    EXPECT_EQ(peer.log.authData.at("parameters"), "token=good&x=1&");
    EXPECT_EQ(peer.log.authData.at("appId"), "test-app");
    EXPECT_EQ(peer.log.authData.at("version"), "1.4");
    EXPECT_EQ(peer.log.authData.at("type"), "1");
    EXPECT_EQ(peer.service().userId(), "verified-ana");
    // Asking again on a ready connection is answered at once and starts nothing new.
    EXPECT_EQ(peer.service().Connect(), ConnectAnswer::AlreadyConnected);
}

TEST_P(Authentication, ARefusedClientIsToldWhyAndMayTryAgain) {
    Peer& banned = Presenting("banned", "token=good");
    // Both refusals run against the same server at once, so each peer must get the message meant
    // for it.
    Peer& forgetful = Presenting("bo", "");
    ASSERT_EQ(banned.service().Connect(), ConnectAnswer::Started);
    ASSERT_EQ(forgetful.service().Connect(), ConnectAnswer::Started);
    // Connect has only answered Started; the refusal arrives later through the callbacks, so the
    // frames have to be stepped until both have it.
    ASSERT_TRUE(StepUntil([&] {
        return banned.log.Has("Disconnected CustomAuthenticationFailed") &&
               forgetful.log.Has("Disconnected CustomAuthenticationFailed");
    }));
    EXPECT_TRUE(banned.log.Has("AuthFailed this account is banned"));
    EXPECT_TRUE(forgetful.log.Has("AuthFailed bad token"));
    for (Peer* peer : {&banned, &forgetful}) {
        EXPECT_EQ(peer->service().state(), ClientState::Disconnected);
        EXPECT_EQ(peer->service().disconnectCause(), DisconnectCause::CustomAuthenticationFailed);
        EXPECT_FALSE(peer->log.Has("ConnectedToMaster"));
    }

    // The same service object is used again with only the token changed, so nothing of the failed
    // attempt may linger in it.
    forgetful.service().authValues().parameters = "token=good";
    ASSERT_EQ(forgetful.service().Connect(), ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return forgetful.service().IsConnectedAndReady(); }));
    EXPECT_EQ(forgetful.service().userId(), "verified-bo");
}

INSTANTIATE_TEST_SUITE_P(Backends, Authentication,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread), BackendName);

class TransportSetting : public NetTest {};

TEST_P(TransportSetting, ABackEndWithoutTcpIgnoresTheSettingAndSaysSoOnce) {
    Peer& peer = AddPeer("tcp");
    peer.service().settings().protocol = engine::TransportProtocol::Tcp;
    // Two full connections are made, because a notice given per connection would then appear
    // twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(peer.service().Connect(), ConnectAnswer::Started);
        ASSERT_TRUE(StepUntil([&] { return peer.service().IsConnectedAndReady(); }));
        // Without this the second Connect would answer AlreadyConnected instead of Started.
        peer.service().Disconnect();
    }
    const auto& entries = peer.app().log().captured();
    const auto lines = std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
        return entry.message.find("the TCP transport setting is ignored") != std::string::npos;
    });
    // The loopback back end is expected to log nothing about the setting; the UDP one logs it once
    // for both attempts.
    EXPECT_EQ(lines, GetParam() == BackendKind::Loopback ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, TransportSetting,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread), BackendName);

// Loopback servers for the regions "eu" and "us"; "asia" is configured but never answers.
class RegionsBackend final : public Backend {
public:
    // No server is added under the name "asia-server", which is what makes that region silent.
    RegionsBackend() : network_(std::make_shared<engine::LoopbackNetwork>()) {
        network_->AddServer("eu-server", RegionSettings("eu"));
        network_->AddServer("us-server", RegionSettings("us"));
    }
    std::shared_ptr<engine::Connector> connector() override { return network_; }
    std::vector<engine::RegionEndpoint> regions() override {
        // The order matters: with equal pings the first entry wins, so the tests expect "eu". The
        // silent region stands between the two that answer.
        return {{"eu", "eu-server"}, {"asia", "asia-server"}, {"us", "us-server"}};
    }
    bool realTime() const override { return false; }

private:
    static engine::RoomServerSettings RegionSettings(const std::string& code) {
        engine::RoomServerSettings settings;
        settings.region = code;
        return settings;
    }
    std::shared_ptr<engine::LoopbackNetwork> network_;
};

// Installs its own back end whatever the test parameter says, which is why the suite is
// instantiated for loopback alone.
class Regions : public NetTest {
protected:
    void SetUp() override { backend_ = std::make_unique<RegionsBackend>(); }

    // A failed ASSERT in this helper leaves only the helper, so the calling test goes on to its
    // own checks.
    void ConnectAndWait(Peer& peer) {
        ASSERT_EQ(peer.service().Connect(), ConnectAnswer::Started);
        ASSERT_TRUE(StepUntil([&] { return peer.service().IsConnectedAndReady(); }));
    }
};

TEST_P(Regions, TheBestRegionByPingIsRememberedUntilReset) {
    Peer& peer = AddPeer("ana");
    engine::RoomService& service = peer.service();
    EXPECT_EQ(service.bestRegionSummary(), "");
    ASSERT_EQ(service.Connect(), ConnectAnswer::Started);
    // The state changes inside Connect itself, before any frame is stepped.
    EXPECT_EQ(service.state(), ClientState::PingingRegions);
    EXPECT_EQ(service.Connect(), ConnectAnswer::Refused) << "a connection is being made";
    ASSERT_TRUE(StepUntil([&] { return service.IsConnectedAndReady(); }));
    EXPECT_EQ(service.currentRegion(), "eu") << "the first of equal pings";
    // The summary starts with the chosen region and ends with the list of those that answered.
    EXPECT_EQ(service.bestRegionSummary(), "eu;0;eu,us") << "the silent region is left out";

    service.Disconnect();
    // Disconnecting clears the current region but keeps the summary, and that lets the next
    // Connect go straight to the remembered region.
    EXPECT_EQ(service.currentRegion(), "");
    ASSERT_EQ(service.Connect(), ConnectAnswer::Started);
    EXPECT_EQ(service.state(), ClientState::Connecting) << "no second ping";
    ASSERT_TRUE(StepUntil([&] { return service.IsConnectedAndReady(); }));
    service.Disconnect();

    // With the summary gone, Connect has nothing to go by and must ping again.
    service.ResetBestRegionSummary();
    EXPECT_EQ(service.bestRegionSummary(), "");
    ASSERT_EQ(service.Connect(), ConnectAnswer::Started);
    EXPECT_EQ(service.state(), ClientState::PingingRegions);
}

TEST_P(Regions, TheFilterAndTheFixedRegionNarrowTheChoice) {
    Peer& filtered = AddPeer("filtered");
    // "eu" would win the tie, so getting "us" shows that the filter is applied before the choice.
    filtered.service().SetRegionFilter({"us"});
    ConnectAndWait(filtered);
    EXPECT_EQ(filtered.service().currentRegion(), "us");
    EXPECT_EQ(filtered.service().bestRegionSummary(), "us;0;us");

    filtered.service().Disconnect();
    // The summary still names "us", which the new filter excludes; it must be dropped in favour of
    // a new ping instead of being used or causing a refusal.
    filtered.service().SetRegionFilter({"eu"});
    ASSERT_EQ(filtered.service().Connect(), ConnectAnswer::Started);
    EXPECT_EQ(filtered.service().state(), ClientState::PingingRegions) << "the stored region is filtered out";
    ASSERT_TRUE(StepUntil([&] { return filtered.service().IsConnectedAndReady(); }));
    EXPECT_EQ(filtered.service().currentRegion(), "eu");

    Peer& fixed = AddPeer("fixed");
    // A fixed region needs no comparison, so pinging is skipped and no summary is stored.
    fixed.service().settings().fixedRegion = "us";
    ASSERT_EQ(fixed.service().Connect(), ConnectAnswer::Started);
    EXPECT_EQ(fixed.service().state(), ClientState::Connecting);
    ASSERT_TRUE(StepUntil([&] { return fixed.service().IsConnectedAndReady(); }));
    EXPECT_EQ(fixed.service().currentRegion(), "us");
    EXPECT_EQ(fixed.service().bestRegionSummary(), "") << "nothing was measured";
}

// One hopeless configuration with the immediate answer of Connect and the cause reported
// afterwards.
struct RegionFailure {
    // Serves as the trace label and also as the peer's user id.
    const char* name;
    std::optional<std::vector<engine::RegionEndpoint>> regions;  // none: the back end's
    std::vector<std::string> filter;
    std::string fixedRegion;
    ConnectAnswer answer;
    DisconnectCause cause;
};

TEST_P(Regions, ImpossibleChoicesEndInADisconnectWithTheirCause) {
    // Choices that the settings alone rule out are Refused at once; those that only silence can
    // disprove are Started and fail later. In the regions column an explicit empty vector means a
    // list with no entries, while {} leaves the optional empty and keeps the back end's list.
    const std::vector<RegionFailure> cases = {
        {"no regions at all",
         std::vector<engine::RegionEndpoint>{},
         {},
         "",
         ConnectAnswer::Refused,
         DisconnectCause::InvalidSettings},
        {"unknown fixed region", {}, {}, "xx", ConnectAnswer::Refused, DisconnectCause::InvalidRegion},
        {"filter leaves nothing", {}, {"xx"}, "", ConnectAnswer::Refused, DisconnectCause::InvalidRegion},
        {"fixed region filtered out",
         {},
         {"us"},
         "eu",
         ConnectAnswer::Refused,
         DisconnectCause::InvalidRegion},
        {"no region answers",
         std::vector<engine::RegionEndpoint>{{"asia", "asia-server"}},
         {},
         "",
         ConnectAnswer::Started,
         DisconnectCause::ServerUnreachable},
        {"fixed region does not answer",
         {},
         {},
         "asia",
         ConnectAnswer::Started,
         DisconnectCause::ServerUnreachable},
    };
    for (const RegionFailure& failure : cases) {
        SCOPED_TRACE(failure.name);
        Peer& peer = AddPeer(failure.name);
        engine::RoomService& service = peer.service();
        if (failure.regions) service.settings().regions = *failure.regions;
        service.SetRegionFilter(failure.filter);
        service.settings().fixedRegion = failure.fixedRegion;
        EXPECT_EQ(service.Connect(), failure.answer);
        const std::string expected = std::string("Disconnected ") + engine::ToString(failure.cause);
        // A refused Connect must report its cause through the callback too, so both kinds of
        // failure are awaited in the same way.
        EXPECT_TRUE(StepUntil([&] { return peer.log.Has(expected); })) << "no callback " << expected;
        // The count guards against reporting the same failure twice, for instance once from
        // Connect and once from a later step.
        EXPECT_EQ(peer.log.Count(expected), 1u);
        EXPECT_EQ(service.state(), ClientState::Disconnected);
        EXPECT_EQ(service.currentRegion(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Loopback, Regions, ::testing::Values(BackendKind::Loopback), BackendName);

}  // namespace
}  // namespace net_testing
