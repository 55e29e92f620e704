/*
 * Tests the server's own rules by sending it hand-written events over a third connection, beside
 * those of games A and B. The fixture connects both games first, then opens the extra socket and
 * joins the same room with it. The tests judge the server by the answers on that socket and by the
 * pieces and phantoms that B ends up with. The socket moves only when it is updated, so waits on
 * its answers go through StepRawUntil.
 */
#include <gtest/gtest.h>

#include "HubPeer.hpp"
#include "engine/net/eventsocket/EventSocketClient.hpp"
#include "engine/serial/Record.hpp"

namespace network_test {
namespace {

using engine::Json;

// A socket of the test's own in A's app, sending whatever the test writes.
class HubServerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ConnectBoth();
        a_->app();
        raw_ = std::make_unique<engine::eventsocket::Client>(server_->url());
        raw_->Open();
        ASSERT_TRUE(StepRawUntil([&] { return raw_->connected(); }));
        bool joined = false;
        raw_->Emit("joinRoom", Json("testRoom"), [&](const Json& answer) { joined = answer == Json(true); });
        ASSERT_TRUE(StepRawUntil([&] { return joined; }));
    }
    bool StepRawUntil(const std::function<bool()>& done) {
        return StepUntil([&] {
            // Runs before every look at the condition, so answers that have arrived are counted in
            // it.
            raw_->Update(0.02f);
            return done();
        });
    }
    // Makes a record that is good except for what the caller passes in. The position is plain JSON
    // so that it can be of a wrong type, and the id of 0 is only a filler, as the server hands out
    // its own.
    static Json Piece(Json position, int type = 1) {
        return Json{{"id", 0},
                    {"parentId", -1},
                    {"buildItemId", type},
                    {"position", std::move(position)},
                    {"rotation", Json{{"x", 0}, {"y", 0}, {"z", 0}}}};
    }

    std::unique_ptr<engine::eventsocket::Client> raw_;
};

TEST_F(HubServerTest, RecordsThatAreWrongAreRefusedAndTakeNoId) {
    const Json origin{{"x", 0}, {"y", 1}, {"z", 0}};
    struct Case {
        const char* name;
        Json record;
    };
    // Each record but the last differs from a good one in a single field, so a refusal can be put
    // down to that field.
    const Case cases[] = {
        {"a position that is not a number", Piece(Json{{"x", nullptr}, {"y", 1}, {"z", 0}})},
        {"a position as text", Piece(Json{{"x", "NaN"}, {"y", 1}, {"z", 0}})},
        {"a position far out", Piece(Json{{"x", 1e30}, {"y", 1}, {"z", 0}})},
        {"an unknown type", Piece(origin, 33)},
        {"a type out of range", Piece(origin, 300)},
        {"a parent that does not exist",
         [&] {
             Json record = Piece(origin);
             record["parentId"] = 4242;
             return record;
         }()},
        {"no record at all", Json("floor")},
    };
    int answers = 0;
    for (const Case& c : cases) raw_->Emit("placeBuilding", c.record, [&](const Json&) { ++answers; });
    Json id;
    // Sent last on the same socket, so once its answer is here the records before it have been
    // dealt with, and a count of 0 means they were refused and not merely late.
    raw_->Emit("placeBuilding", Piece(origin), [&](const Json& answer) { id = answer; });
    ASSERT_TRUE(StepRawUntil([&] { return !id.is_null(); }));
    EXPECT_EQ(answers, 0);
    // The first id given out is 50000; had the seven refused records each taken one, this would be
    // 50007.
    EXPECT_EQ(id, Json(50000)) << "the refused records took no id";
    ASSERT_TRUE(StepUntil([&] { return b_->Piece(50000) != nullptr; }));
    EXPECT_EQ(b_->LivePieces(), 2u) << "the starting floor and the one good piece";

    // Only removable pieces of the room go; an id below 50000 or unknown changes nothing.
    raw_->Emit("removeBuilding", Json(0));
    raw_->Emit("removeBuilding", Json(99999));
    // The valid removal goes last, so when its piece is gone at B the two before it have already
    // had their chance to do harm.
    raw_->Emit("removeBuilding", Json(50000));
    ASSERT_TRUE(StepRawUntil([&] { return b_->Piece(50000) == nullptr; }));
    EXPECT_NE(b_->Piece(0), nullptr);
}

TEST_F(HubServerTest, AFloodingClientIsThrottledWhileTheOthersKeepTheirPositions) {
    constexpr int kFlood = 2000;
    int answered = 0;
    // All are queued in one go with no frame between them, far faster than a game would send.
    for (int i = 0; i < kFlood; ++i) raw_->Emit("stat", std::nullopt, [&](const Json&) { ++answered; });
    // Sixty frames of at least 33 ms give the server about two seconds of real time to answer.
    for (int frame = 0; frame < 60; ++frame) {
        raw_->Update(1.0f / 30.0f);
        StepBoth();
    }
    EXPECT_GE(answered, 60) << "a burst goes through";
    EXPECT_LT(answered, kFlood / 2) << "most of the flood was dropped";

    const std::string aId = a_->network().networkId().value_or("");
    a_->body().transform().SetPosition({7.0f, 2.0f, 7.0f});
    ASSERT_TRUE(StepRawUntil([&] {
        const z_NetworkPlayerPhantom* phantom = b_->PhantomOf(aId);
        // An exact comparison is fine, as 7 has an exact float form and the data holds the
        // position received, not the gliding one.
        return phantom && phantom->data() && phantom->data()->position.x == 7.0f;
    })) << "A's positions still arrive";
}

}  // namespace
}  // namespace network_test
