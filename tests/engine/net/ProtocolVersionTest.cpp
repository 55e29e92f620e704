// A client of another room protocol version is refused with a reason it can read.
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using namespace engine::protocol;

struct OtherClient {
    const char* name;
    engine::Bytes hello;
};

// The hello of a client from before versions were sent: its first field is the app id.
struct UnversionedHello {
    // Shares the op of today's Hello, so the server takes it for one and finds the text of the app
    // id where it looks for the version.
    static constexpr Op op = Op::Hello;
    std::string appId = "test-app", appVersion = "1.0", platform = "LinuxPlayer";
    uint8_t authType = 1;
    std::string userId = "old", authParameters = "a=1", nickName = "Old";
    template <class IO>
    void Fields(IO& io) {
        // The order here is the order on the wire; moving `appId` from the front would spoil the
        // case.
        io(appId, appVersion, platform, authType, userId, authParameters, nickName);
    }
};

class ProtocolVersion : public NetTest {};

TEST_P(ProtocolVersion, AnotherVersionIsRefusedAndDisconnected) {
    Hello newer;
    newer.protocolVersion = kProtocolVersion + 1;
    newer.appId = "test-app";
    newer.appVersion = "9.0";
    newer.platform = "LinuxPlayer";
    newer.userId = "newer";
    newer.authParameters = "a=1";
    newer.nickName = "New";
    // The last case is two equal bytes: the op and a single byte after it.
    const std::vector<OtherClient> cases = {
        {"newer", Encode(newer)},
        {"unversioned", Encode(UnversionedHello{})},
        {"too short", engine::Bytes(2, static_cast<uint8_t>(Op::Hello))},
    };
    for (const OtherClient& client : cases) {
        SCOPED_TRACE(client.name);
        std::unique_ptr<engine::Connection> raw =
            backend_->connector()->Open(backend_->regions().front().endpoint);
        ASSERT_TRUE(raw);
        // No peer exists yet and the raw connection belongs to none, so stepping does nothing for
        // it. The condition itself has to poll the connection.
        ASSERT_TRUE(StepUntil(
            [&] { return raw->status() == engine::ConnectionStatus::Open || !raw->Receive().empty(); }));
        raw->Send(client.hello, engine::Delivery::Reliable);
        raw->Flush();
        std::vector<engine::Bytes> arrived;
        // Messages are collected before the status is looked at, so a refusal arriving together
        // with the close is not lost. They are kept across rounds because the predicate runs many
        // times.
        ASSERT_TRUE(StepUntil([&] {
            for (auto& message : raw->Receive()) arrived.push_back(std::move(message));
            return raw->status() == engine::ConnectionStatus::Closed;
        })) << "the server closes the connection";
        // Exactly one message is expected, the refusal, and its op is checked before the payload
        // is decoded as AuthFailed.
        ASSERT_EQ(arrived.size(), 1u);
        ASSERT_EQ(ReadOp(arrived.front()), Op::AuthFailed);
        const std::string reason = Decode<AuthFailed>(arrived.front()).message;
        EXPECT_NE(reason.find("room protocol version"), std::string::npos) << reason;
        EXPECT_NE(reason.find("update the game"), std::string::npos) << reason;
    }

    // Comes after the refusals, so it also shows that the same server still accepts a matching
    // client.
    Peer& current = Connected("current");
    EXPECT_TRUE(current.service().IsConnectedAndReady()) << "the server's own version is welcome";
}

INSTANTIATE_TEST_SUITE_P(Backends, ProtocolVersion,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread), BackendName);

}  // namespace
}  // namespace net_testing
