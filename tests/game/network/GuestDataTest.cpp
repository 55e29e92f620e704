// A guest and its host on the loopback room: the world transfer of a record that needs three
// parts, and the guest's report stream of statistics and cells that becomes its record on the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "CoopRoom.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/PlayerDataView.hpp"
#include "game/network/SaveDataParts.hpp"
#include "game/player/stats/CharacterStats.hpp"

namespace network_test {
namespace {

// Letters and digits that gzip shortens by about a quarter only.
std::string Letters(size_t size) {
    // The array includes the terminating zero, which the sizeof - 1 below leaves out, so 62
    // characters can be drawn. The fixed seed gives the same text on each run.
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 random(11);
    std::string text(size, 'a');
    for (char& c : text) c = kAlphabet[random() % (sizeof(kAlphabet) - 1)];
    return text;
}

using GuestDataTest = CoopRoomTest;

TEST_F(GuestDataTest, AGuestsRecordOfThreePartsArrivesWholeAndFillsItsCells) {
    // Each of the 62 characters carries just under 6 bits, so 90000 of them compress to no less
    // than about 67000 bytes. A repetitive text would shrink far below the three parts needed
    // here.
    const std::string note = Letters(90000);
    BSIPlayerData record;
    record.savingPlayerSlots.resize(3);
    record.savingPlayerSlots[1] = BSIPlayerSlots{5, 1, 100, 1, note};
    // The host looks the record up by the guest's user id, so it is stored under that key before
    // the guest asks for it.
    host_->save().playerRecords[guest_->userId()] = record;
    // player() also makes the guest's app current, so the request below goes out from the guest.
    AdditionalRPCs& channel = *guest_->player().AdditionalRPCs;
    channel.RequestSaveData(false);
    ASSERT_TRUE(StepUntil(
        [&] { return channel.PlayerDataHaveBeenReceived && channel.WorldDataHaveBeenReceived; }, 400));
    const auto& log = guest_->app().log().captured();
    const auto assembled = std::find_if(log.begin(), log.end(), [](const engine::LogEntry& entry) {
        return entry.message.starts_with("RPC_ResponsePlayerSaveData ");
    });
    ASSERT_NE(assembled, log.end());
    // The transfer's size is read back from the guest's log. More than two full parts means that a
    // third was needed, which guards the test against a note that has become too short.
    const size_t bytes =
        std::stoul(assembled->message.substr(std::string("RPC_ResponsePlayerSaveData ").size()));
    EXPECT_GT(bytes, 2 * save_data_parts::kPartBytes) << "three parts";
    const auto cell = guest_->player().Inventory->inventoryCells[1]->GetSlotModelAt(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->propID, 5);
    EXPECT_EQ(cell->data.value_or(""), note);
}

TEST_F(GuestDataTest, TheGuestReportsEverythingFirstThenOnlyWhatChanged) {
    Player& guest = guest_->player();
    CharacterStats& stats = *guest.Stats;
    stats.currentHealth = 0.5f;
    guest.Inventory->inventoryCells[0]->SetSlotModelAt(0, 5, 100, 20, 3, std::string("note"));
    PlayerDataView& view = *guest.GetComponent<PlayerDataView>();
    // The first report carries everything: the health, the level and the filled cell are all
    // expected on the host after this one call.
    view.SendData();
    // Looks the record up afresh on each call and returns null while the host has none. It leaves
    // the host's app current, so the guest's must be made current again before the guest sends.
    const auto hostRecord = [&]() -> const BSIPlayerData* {
        const auto& records = host_->save().playerRecords;
        const auto it = records.find(guest_->userId());
        return it == records.end() ? nullptr : &it->second;
    };
    ASSERT_TRUE(StepUntil([&] { return hostRecord() && !hostRecord()->savingPlayerSlots.empty(); }));
    EXPECT_FLOAT_EQ(hostRecord()->playerStats.currentHealth, 0.5f);
    EXPECT_EQ(hostRecord()->playerStats.lvl, stats.lvl);
    EXPECT_EQ(hostRecord()->savingPlayerSlots[0].propId, 5);
    EXPECT_EQ(hostRecord()->savingPlayerSlots[0].data, "note");

    struct Step {
        // Each step is compared with the value last sent, not with the previous step: 0.505 and
        // 0.51 stay unsent against 0.5, and 0.52 goes out because it is 0.02 away from 0.5, though
        // only about 0.01 from 0.51.
        float health;
        float expected;
    };
    // Single precision: 0.5 to 0.51 is just under the step of 0.01.
    for (const Step& step : {Step{0.505f, 0.5f}, Step{0.51f, 0.5f}, Step{0.52f, 0.52f}}) {
        guest_->app();
        stats.currentHealth = step.health;
        view.SendData();
        // A fixed number of frames, because the first two steps expect no change and so give
        // nothing to wait for.
        StepFrames(10);
        EXPECT_FLOAT_EQ(hostRecord()->playerStats.currentHealth, step.expected) << step.health;
    }

    guest_->app();
    stats.lvl += 1;
    const int32_t level = stats.lvl;
    // The level and one cell change while the health stays the same, so the host must take both
    // changes and still hold 0.52.
    guest.Inventory->inventoryCells[0]->ResetSlotAt(0);
    view.SendData();
    ASSERT_TRUE(StepUntil([&] { return hostRecord()->playerStats.lvl == level; }));
    EXPECT_FLOAT_EQ(hostRecord()->playerStats.currentHealth, 0.52f);
    ASSERT_TRUE(StepUntil([&] { return hostRecord()->savingPlayerSlots[0].propId == 0; }))
        << "an emptied cell goes as id 0";
    EXPECT_EQ(hostRecord()->savingPlayerSlots[0].propQuant, 0);
}

// The calls are made on the guest's network view directly, because the guest's own reporting would
// not produce such values. One carries an infinite statistic, the other a single cell with index
// 200.
TEST_F(GuestDataTest, TheHostRefusesValuesThatAreNotFiniteAndCellsTheGuestDoesNotHave) {
    guest_->app();
    auto& view = *guest_->player().GetComponent<engine::NetworkView>();
    view.RPC("RPC_UpdatePlayerStats", engine::RpcTarget::MasterClient, uint8_t{1},
             engine::ObjectArray{std::numeric_limits<float>::infinity()});
    view.RPC("RPC_UpdatePlayerSlots", engine::RpcTarget::MasterClient, true, engine::Bytes{200},
             std::vector<int16_t>{5}, std::vector<int16_t>{1}, engine::Bytes{100},
             std::vector<std::string>{""});
    StepFrames(10);
    // Refused values must not even create a record for the guest.
    EXPECT_EQ(host_->save().playerRecords.count(guest_->userId()), 0u);
    EXPECT_TRUE(host_->app().log().Contains("not finite; dropped", engine::LogLevel::Warning));
    EXPECT_TRUE(
        host_->app().log().Contains("a cell the player does not have; dropped", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace network_test
