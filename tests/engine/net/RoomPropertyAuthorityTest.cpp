// Room properties belong to the master client: a guest cannot rewrite them.
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::NetValue;

// Adds nothing to NetTest; the separate type gives the instantiation at the end its own suite to
// run once per backend.
class RoomPropertyAuthority : public NetTest {};

TEST_P(RoomPropertyAuthority, OnlyTheMasterChangesRoomProperties) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    ASSERT_TRUE(
        host.service().SetRoomProperties({{"AppVersion", NetValue("1.0")}, {"Platform", NetValue(1)}}));
    ASSERT_TRUE(StepUntil([&] { return guest.log.roomChanges.size() == 1; }));

    // The answer is not checked here, because the proof lies in what both peers hold later.
    guest.service().SetRoomProperties({{"AppVersion", NetValue("9.9")}, {"IsCreative", NetValue(true)}});
    guest.app().MakeCurrent();
    // Gives a change that did go out time to arrive before the host's next one.
    StepFrames(backend_->realTime() ? 30 : 5);
    // This second host change acts as a marker. Had the guest's change been relayed, it would be
    // the second entry, or the last entry would not be the host's PvPMode alone.
    ASSERT_TRUE(host.service().SetRoomProperties({{"PvPMode", NetValue(2)}}));
    ASSERT_TRUE(
        StepUntil([&] { return guest.log.roomChanges.size() == 2 && host.log.roomChanges.size() == 2; }));

    for (Peer* peer : {&host, &guest}) {
        const engine::Properties& properties = peer->service().currentRoom()->customProperties();
        EXPECT_EQ(*properties.at("AppVersion").As<std::string>(), "1.0");
        EXPECT_EQ(properties.count("IsCreative"), 0u);
        EXPECT_EQ(*properties.at("PvPMode").As<int32_t>(), 2);
    }
    EXPECT_EQ(guest.log.roomChanges.back().count("AppVersion"), 0u) << "the guest's change never went out";
}

INSTANTIATE_TEST_SUITE_P(Backends, RoomPropertyAuthority,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread,
                                           BackendKind::UdpProcess),
                         BackendName);

}  // namespace
}  // namespace net_testing
