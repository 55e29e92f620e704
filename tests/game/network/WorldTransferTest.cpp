// The world transfer's parts: how a payload is cut and packed, how the parts come together per
// sender, what is refused, and the guest's wait for an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/SaveDataParts.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {
namespace {

using save_data_parts::kPartBytes;

// Bytes gzip cannot shorten.
std::string Noise(size_t size, uint32_t seed = 7) {
    // A fixed seed gives the same bytes on every run, and another seed gives a payload that
    // differs, as the second sender's does below.
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

struct CutCase {
    size_t size;
    std::vector<size_t> parts;
};

TEST(WorldTransferTest, AnIncompressiblePayloadIsCutIntoFullPartsThenTheRestWithLengthZero) {
    // The sizes sit on the edges: an exact multiple leaves no empty part at the end, one byte more
    // adds a part of length 1, and an empty payload still goes as one empty part, so the receiver
    // gets something to complete.
    const std::vector<CutCase> cases = {
        {kPartBytes, {kPartBytes}},
        {kPartBytes + 1, {kPartBytes, 1}},
        {2 * kPartBytes, {kPartBytes, kPartBytes}},
        {0, {0}},
    };
    for (const CutCase& c : cases) {
        const std::vector<SaveDataPart> parts = save_data_parts::Pack(Noise(c.size));
        ASSERT_EQ(parts.size(), c.parts.size()) << c.size;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].bytes.size(), c.parts[i]) << c.size;
            // Part numbers start at 1, not 0, and the last one equals the count.
            EXPECT_EQ(parts[i].partNumber, static_cast<int32_t>(i + 1));
            EXPECT_EQ(parts[i].partCount, static_cast<int32_t>(parts.size()));
            EXPECT_EQ(parts[i].originalDataLength, 0) << "not inflated: sent as it is";
        }
    }
}

TEST(WorldTransferTest, ACompressibleTextGoesGzippedWithItsLength) {
    const std::string text(200000, 'a');
    const std::vector<SaveDataPart> parts = save_data_parts::Pack(text);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_LT(parts[0].bytes.size(), text.size());
    // The length before compression, which the receiver compares with what it unpacks.
    EXPECT_EQ(parts[0].originalDataLength, 200000);
}

class WorldTransferPartsTest : public testing_support::AppTest {
protected:
    SaveDataParts parts_;
};

TEST_F(WorldTransferPartsTest, PartsOutOfOrderApplyWhenTheLastArrivesAndSendersNeverMix) {
    // The noise keeps the packed size above one part, while the run of x makes gzip worth using.
    // That gives a payload that is both compressed and cut in two, as the next two checks require.
    const std::string text = Noise(kPartBytes + 100) + std::string(50000, 'x');
    std::vector<SaveDataPart> packed = save_data_parts::Pack(text);
    ASSERT_EQ(packed.size(), 2u);
    ASSERT_GT(packed[0].originalDataLength, 0);
    const std::vector<SaveDataPart> fromOther = save_data_parts::Pack(Noise(2 * kPartBytes, 9));
    // The last part comes first; it is kept and nothing is returned until part 1 arrives.
    EXPECT_FALSE(parts_.Add(1, packed[1], "RPC_ResponseWorldSaveData"));
    // Another sender's payload of the same count fills its own list only.
    EXPECT_FALSE(parts_.Add(2, fromOther[0], "RPC_ResponseWorldSaveData"));
    const std::optional<std::string> whole = parts_.Add(1, packed[0], "RPC_ResponseWorldSaveData");
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, text);
    // A completed payload is removed for its sender, while sender 2 still waits for its second
    // part.
    EXPECT_FALSE(parts_.Pending(1));
    EXPECT_TRUE(parts_.Pending(2));
    EXPECT_TRUE(log().Contains("RPC_ResponseWorldSaveData"));
}

TEST_F(WorldTransferPartsTest, PartsOutsideTheLimitsAreRefusedAndABadLengthDropsThePayload) {
    const engine::Bytes small{1, 2, 3};
    // In order: a number below 1, a number above the count, one byte more than a part may hold,
    // too many parts, a negative length and an announced length that is too large.
    const std::vector<SaveDataPart> refused = {
        {small, 0, 1, 0},    {small, 3, 2, 0},  {engine::Bytes(kPartBytes + 1, 0), 1, 1, 0},
        {small, 1, 1000, 0}, {small, 1, 1, -1}, {small, 1, 1, 17 * 1024 * 1024},
    };
    for (const SaveDataPart& part : refused) {
        // Cleared for each part, so a warning from the row before cannot satisfy the check.
        log().ClearCapture();
        EXPECT_FALSE(parts_.Add(1, part, "RPC_ResponsePlayerSaveData"));
        EXPECT_TRUE(log().Contains("RPC_ResponsePlayerSaveData with", engine::LogLevel::Warning));
        // A refused part must not open a list for its sender, which would then wait for parts that
        // never come.
        EXPECT_FALSE(parts_.Pending(1));
    }
    // The part itself is well formed and complete, so it passes the limits and is unpacked. Only
    // then do the 5000 bytes fail to match the 6000 announced, and the payload is dropped.
    SaveDataPart lying = save_data_parts::Pack(std::string(5000, 'z'))[0];
    lying.originalDataLength = 6000;
    EXPECT_FALSE(parts_.Add(1, lying, "RPC_ResponsePlayerSaveData"));
    EXPECT_TRUE(log().Contains("do not unpack to the announced length", engine::LogLevel::Warning));
}

// Counts whole messages that are equal, not ones that merely contain the text, since the test is
// about how often each is logged.
size_t CountOf(const engine::Log& log, const std::string& text) {
    return static_cast<size_t>(std::count_if(log.captured().begin(), log.captured().end(),
                                             [&](const auto& entry) { return entry.message == text; }));
}

TEST_F(WorldTransferPartsTest, AnUnansweredRequestRepeatsThreeTimesThenTheGuestGivesUpOnce) {
    // A guest's channel in a room whose master never answers.
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    // Not being the master makes this player the one who asks and waits.
    LobbyController::room().isMasterClient = false;
    engine::SceneObject& object = engine::SceneObject::Create("Guest");
    object.AddComponent<engine::NetworkView>();
    AdditionalRPCs& channel = object.AddComponent<AdditionalRPCs>();
    app().Step();
    channel.RequestSaveData(true);
    const std::string again = "Asked the room's master again for the world and this player's record";
    const std::string gaveUp = "The room's master sent no world and record; leaving the room";
    // Each mark is a time since the request and the repeats logged by then. Requests repeat every
    // 31 s, at 31, 62 and 93 s, and the marks lie half a second or more to either side of those
    // moments. At 123.5 s the third repeat is still waiting.
    const std::vector<std::pair<float, size_t>> marks = {{30.5f, 0}, {31.5f, 1}, {61.5f, 1},
                                                         {62.5f, 2}, {93.5f, 3}, {123.5f, 3}};
    float at = 0.0f;
    for (const auto& [seconds, repeats] : marks) {
        // The marks are absolute times, so only the difference to the last one is stepped.
        app().StepSeconds(seconds - at);
        at = seconds;
        EXPECT_EQ(CountOf(log(), again), repeats) << "at " << seconds << " s";
        EXPECT_EQ(CountOf(log(), gaveUp), 0u) << "at " << seconds << " s";
    }
    // Brings the time to 124.5 s, one full interval after the third repeat.
    app().StepSeconds(1.0f);
    EXPECT_EQ(CountOf(log(), gaveUp), 1u) << "gives up at 124 s";
    // Over two more intervals pass, enough for a wait that was still running to ask again or give
    // up again.
    app().StepSeconds(70.0f);
    EXPECT_EQ(CountOf(log(), gaveUp), 1u) << "and only once";
    EXPECT_EQ(CountOf(log(), again), 3u);
}

}  // namespace
}  // namespace network_test
