// The island rocks' hit points from the room's master to a guest: only rocks that changed travel,
// and a guest's rock never gains hit points.
#include <gtest/gtest.h>

#include <limits>

#include "CoopRoom.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/network/MineralPickableParamsSync.hpp"

namespace network_test {
namespace {

// Gives two booted peers their own sync with rocks 1 and 2, then carries hit points from the
// master's sync to the guest's through streams the test writes and reads itself. Objects are
// created in whichever game is current, so the helpers call app() on their peer first. The writer
// remembers what it last sent, which makes the order of the writes part of the test.
class MineralStreamTest : public CoopRoomTest {
protected:
    // The peer's sync and two rocks numbered 1 and 2.
    static MineralPickableParamsSync& Island(CoopPeer& peer, float first, float second) {
        peer.app();
        auto& sync = engine::SceneObject::Create("MineralSync").AddComponent<MineralPickableParamsSync>();
        // Rock 1 is registered before rock 2, so minerals[0] and minerals[1] below stand for them
        // in that order.
        for (auto [id, hp] : {std::pair{1, first}, std::pair{2, second}}) {
            MineralPickable& rock = engine::SceneObject::Create("Rock").AddComponent<MineralPickable>();
            rock.internalId = id;
            rock.HP = hp;
            MineralPickableParamsSync::AddMineralPickables(rock);
        }
        return sync;
    }
    static engine::ViewStream Written(CoopPeer& host, MineralPickableParamsSync& sync) {
        host.app();
        engine::ViewStream stream = engine::ViewStream::ForWriting();
        sync.OnSerializeView(stream, {});
        return stream;
    }
};

TEST_F(MineralStreamTest, OnlyChangedRocksTravelAndAGuestsRockNeverGainsHitPoints) {
    MineralPickableParamsSync& master = Island(*host_, 100.0f, 100.0f);
    MineralPickableParamsSync& copy = Island(*guest_, 30.0f, 100.0f);
    ASSERT_EQ(master.minerals.size(), 2u);

    engine::ViewStream first = Written(*host_, master);
    EXPECT_EQ(first.Count(), 5u) << "both rocks, not sent before: a count and two pairs";
    // Not even a zero count is written when no rock differs from the last send.
    EXPECT_EQ(Written(*host_, master).Count(), 0u) << "nothing changed, nothing written";

    host_->app();
    // One value lies above the guest's 30 and the other below its 100, so a single update tries
    // both directions.
    master.minerals[0]->HP = 55.7f;
    master.minerals[1]->HP = 20.0f;
    engine::ViewStream update = Written(*host_, master);
    ASSERT_EQ(update.Count(), 5u);
    // Value 0 is the count and value 1 the first rock's number, so value 2 is its hit points: 55.7
    // is cut to 55.
    EXPECT_EQ(*update.values()[2].As<int16_t>(), 55) << "whole hit points";

    guest_->app();
    engine::ViewStream read = engine::ViewStream::ForReading(update.values());
    copy.OnSerializeView(read, {});
    EXPECT_FLOAT_EQ(copy.minerals[0]->HP, 30.0f) << "never raised";
    EXPECT_FLOAT_EQ(copy.minerals[1]->HP, 20.0f);

    // Infinity has no 16-bit value and goes out as 0. The fraction is cut towards zero, so -3.9
    // gives -3 and not -4.
    EXPECT_EQ(MineralPickableParamsSync::WireHp(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(MineralPickableParamsSync::WireHp(-3.9f), -3);
}

}  // namespace
}  // namespace network_test
