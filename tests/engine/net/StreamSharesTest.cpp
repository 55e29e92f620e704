// Each observed component of a view gets its own share of a stream update: one that writes
// nothing, or a reader that stops early, leaves the next component's values where they were.
#include <optional>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/ViewStream.hpp"
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

// Writes `values` when there are any; a reader records what it got and reads at most `reads`.
class ShareProbe final : public engine::Behaviour, public engine::StreamObserver {
public:
    std::vector<int32_t> values;
    size_t reads = 100;
    std::vector<int32_t> received;
    int readCalls = 0;

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) override {
        if (stream.isWriting()) {
            for (int32_t value : values) stream.SendNext(value);
            return;
        }
        ++readCalls;
        received.clear();
        for (size_t i = 0; i < reads; ++i) {
            const std::optional<int32_t> value = stream.ReceiveNext<int32_t>();
            if (!value) break;
            received.push_back(*value);
        }
    }
};

class StreamShares : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        host_ = &InRoom("host", "raft");
        guest_ = &InRoom("guest", "raft");
        for (Peer* peer : {host_, guest_})
            peer->app().templates().Register("Probes", [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                for (int i = 0; i < 3; ++i) root.AddComponent<ShareProbe>();
            });
    }
    static std::vector<ShareProbe*> Probes(engine::SceneObject& object) {
        return object.GetComponents<ShareProbe>();
    }

    Peer* host_ = nullptr;
    Peer* guest_ = nullptr;
};

TEST_P(StreamShares, AnEmptyShareOrAShortReaderShiftsNoLaterComponent) {
    host_->app().MakeCurrent();
    engine::SceneObject* made = host_->service().Instantiate("Probes", {}, engine::kIdentityRotation);
    ASSERT_NE(made, nullptr);
    const int32_t id = made->GetComponent<engine::NetworkView>()->viewId();
    ASSERT_TRUE(StepUntil([&] { return guest_->service().FindView(id) != nullptr; }));
    std::vector<ShareProbe*> owner = Probes(*made);
    owner[0]->values = {};
    owner[1]->values = {1, 2, 3};
    owner[2]->values = {7};
    std::vector<ShareProbe*> copy = Probes(guest_->service().FindView(id)->gameObject());
    copy[1]->reads = 1;
    ASSERT_TRUE(StepUntil([&] { return !copy[2]->received.empty(); }));
    EXPECT_EQ(copy[0]->readCalls, 0) << "nothing written, nothing read";
    EXPECT_EQ(copy[1]->received, (std::vector<int32_t>{1}));
    EXPECT_EQ(copy[2]->received, (std::vector<int32_t>{7}));
}

INSTANTIATE_TEST_SUITE_P(Loopback, StreamShares, ::testing::Values(BackendKind::Loopback), BackendName);

}  // namespace
}  // namespace net_testing
