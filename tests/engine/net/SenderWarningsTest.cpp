// A game peer's warnings about bad messages from one room member are held back per member and per
// kind, and the count held back is logged when the member leaves.
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "tests/engine/net/NetTestSupport.hpp"
#include "tests/engine/net/NetTestTemplates.hpp"

namespace net_testing {
namespace {

class SenderWarnings : public NetTest {
protected:
    // This replaces the base set-up instead of extending it, so the backend is fixed here and the
    // tests need no parameter.
    void SetUp() override { backend_ = MakeBackend(BackendKind::Loopback); }

    // Counts captured entries at warning level only, so the summary line or an error with similar
    // words cannot raise the number by accident.
    static size_t Warnings(Peer& peer, const std::string& part) {
        size_t count = 0;
        for (const engine::LogEntry& entry : peer.app().log().captured())
            if (entry.level == engine::LogLevel::Warning && entry.message.find(part) != std::string::npos)
                ++count;
        return count;
    }
};

TEST_F(SenderWarnings, BadCallsFromOneMemberAreLoggedAFewTimesAndCountedWhenItLeaves) {
    // The order of joining matters: the expected texts below call the second peer actor 2 and the
    // third actor 3.
    Peer& host = InRoom("host", "raft");
    Peer& hostile = InRoom("hostile", "raft");
    Peer& other = InRoom("other", "raft");
    // Each app gets a view with the same id, 7, so that a call made on one peer's view has a
    // counterpart on the others.
    for (Peer* peer : {&host, &hostile, &other}) AddSceneView(peer->app(), 7);
    StepFrames(1);
    host.app().log().StartCapture();

    auto view = [](Peer& peer) { return peer.service().FindView(7); };
    // Of these 20 calls the host logs 3 and holds back 17; of the 4 calls below it logs 3 and
    // holds back 1. That makes the 18 in the final line, which adds up both kinds.
    for (int32_t i = 0; i < 20; ++i)
        ASSERT_TRUE(view(hostile)->RPC("RPC_Note", engine::RpcTarget::Others, std::string("bad"), i));
    for (int32_t i = 0; i < 4; ++i)
        ASSERT_TRUE(view(hostile)->RPC("RPC_MasterOnly", engine::RpcTarget::Others, i));
    ASSERT_TRUE(view(other)->RPC("RPC_Note", engine::RpcTarget::Others, std::string("bad"), int32_t{0}));
    StepFrames(3);
    EXPECT_EQ(Warnings(host, "from actor 2: wrong arguments"), 3u);
    EXPECT_EQ(Warnings(host, "from actor 2: the sender may not send it"), 3u) << "each kind on its own";
    EXPECT_EQ(Warnings(host, "from actor 3: wrong arguments"), 1u) << "each member on its own";

    hostile.service().Disconnect();
    ASSERT_TRUE(StepUntil([&] { return host.log.Has("PlayerLeft 2"); }));
    EXPECT_TRUE(host.app().log().Contains("Held back 18 warnings about actor 2, who left the room"));
}

}  // namespace
}  // namespace net_testing
