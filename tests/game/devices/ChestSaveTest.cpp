/*
 * Checks how a storage piece is saved and kept equal between two peers, and how a stored record
 * answers which items it holds. SaveCurrentData writes the record and also sets the baseline that
 * GetDiff compares against, so it has to run before the change under test. Dragging a cell saves
 * on the local peer at once, while closing the chest passes the change on. On the receiving side
 * RPC_UpdateChest applies the listed cells and saves them, provided its arrays have equal lengths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Interactions.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/slots/IconDragger.hpp"
#include "game/ui/slots/SlotViews.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::UI::Slots::SlotModel;

constexpr int32_t kCells = 4;  // the cells the tests use

// A storage piece built on both peers, with the same id; its chest holds 5 planks in cell 0.
class ChestSaveTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        hostChest_ = &ChestOn(*host_);
        guestChest_ = &ChestOn(*guest_);
        ASSERT_EQ(hostChest_->Id(), guestChest_->Id());
    }

    // The storage of a chest piece, as the piece's template makes it.
    static Chest& ChestOn(Peer& peer) {
        // Both peers build at the same place and fill cell 0 alike, so later differences come from
        // the test itself. The fifth argument of SetSlotModelAt is the count, here 5.
        BasePoolingBuilding& piece = peer.Built(BuildItemId::Chest, engine::Vector3{0.0f, 0.0f, 2.0f});
        Chest* chest = piece.GetComponentInChildren<Chest>(true);
        EXPECT_NE(chest, nullptr);
        EXPECT_GE(chest->slots.size(), static_cast<size_t>(kCells));
        chest->slots[0]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, 20, 5, "");
        return *chest;
    }
    // The peer's saved record of the storage.
    static const SBIBaseChest& RecordOn(Peer& peer) {
        // Each peer keeps its own saves, and exactly one storage record is expected there. The
        // chests list is optional and is read without a check, so call this only after something
        // was saved.
        const auto& chests = *peer.saves().SavingData.chests;
        EXPECT_EQ(chests.size(), 1u);
        return chests.front();
    }
    // A chest view over one of the chest's cells, with its dragger.
    static Torvane::UI::IconDragger& ChestView(Chest& chest, int32_t index) {
        engine::SceneObject& object = engine::SceneObject::Create("ChestSlot");
        object.SetTag(Torvane::UI::Slots::kChestSlotTag);
        auto& view = object.AddComponent<Torvane::UI::Slots::ChestSlotUI>();
        // The view points to the chest's own cell, not to a copy, so a drag between two views
        // changes the chest directly.
        view.slotModel = chest.slots[static_cast<size_t>(index)];
        auto& dragger = object.AddComponent<Torvane::UI::IconDragger>();
        dragger.slotView = view;
        return dragger;
    }

    Chest* hostChest_ = nullptr;
    Chest* guestChest_ = nullptr;
};

TEST_F(ChestSaveTest, ACellMovedInAnOpenChestIsSavedAndReachesThePeers) {
    guest_->app();
    // These two lines put the guest in the state of a player with this chest open, without going
    // through the opening itself.
    guest_->player().Interactions->OpenedChest = *guestChest_;
    guestChest_->ActiveUser = guest_->player();
    guestChest_->SaveCurrentData();
    Torvane::UI::IconDragger& from = ChestView(*guestChest_, 0);
    Torvane::UI::IconDragger& to = ChestView(*guestChest_, 2);
    // Stands in for the start of the drag and for hovering over the target, so that OnEndDrag
    // finds both conditions met.
    from.isDragAvailable = true;
    from.targetSlot = to.gameObject();
    engine::ui::PointerEventData pointer;
    from.OnEndDrag(pointer);
    EXPECT_TRUE(guestChest_->slots[0]->IsEmpty());
    const SBIBaseChest& guestRecord = RecordOn(*guest_);
    ASSERT_TRUE(guestRecord.IDs && guestRecord.quants);
    ASSERT_GE(guestRecord.IDs->size(), static_cast<size_t>(kCells));
    // An emptied cell is stored with id 0, and the lists keep their length, so the index still
    // names the cell.
    EXPECT_EQ((*guestRecord.IDs)[0], 0);
    EXPECT_EQ((*guestRecord.IDs)[2], static_cast<int32_t>(ItemType::Planks));
    EXPECT_EQ((*guestRecord.quants)[2], 5) << "the move is saved at once";

    // Marks the host's copy as in use, otherwise the check for its release further down would pass
    // without proving anything.
    hostChest_->ActiveUser = host_->player();
    guest_->app();
    guest_->player().Interactions->OnCloseChest();
    // Cell 0 becoming empty is the sign that the message arrived. Cell 2 is checked right after,
    // so both cells must arrive together or the planks would be missing for a while.
    ASSERT_TRUE(StepUntil([&] {
        host_->app();
        return hostChest_->slots[0]->IsEmpty();
    }));
    host_->app();
    EXPECT_EQ(hostChest_->slots[2]->GetItemType(), ItemType::Planks);
    EXPECT_EQ(hostChest_->slots[2]->GetCount(), 5);
    EXPECT_FALSE(hostChest_->ActiveUser) << "the storage is released on the other peers";
    const SBIBaseChest& hostRecord = RecordOn(*host_);
    ASSERT_TRUE(hostRecord.IDs);
    EXPECT_EQ((*hostRecord.IDs)[2], static_cast<int32_t>(ItemType::Planks));
}

TEST_F(ChestSaveTest, OnlyChangedCellsAreSentAndUnevenMessagesAreRefused) {
    guest_->app();
    guestChest_->SaveCurrentData();
    // Nothing differs right after a save. Two ropes in cell 3 then give a single entry with index
    // 3, and the planks in cell 0 are not sent again.
    EXPECT_TRUE(guestChest_->GetDiff().empty());
    guestChest_->slots[3]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Rope), 0, 20, 2, "");
    const std::vector<Chest::ChangedCell> changed = guestChest_->GetDiff();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].index, 3);

    struct Case {
        engine::Bytes quantities;
        int32_t expected;  // rope in cell 1 of the guest's chest afterwards
    };
    // The uneven message goes first: one index with two quantities must leave cell 1 at 0. The
    // even one then sets it to 9. In the opposite order the 9 would already be there and hide the
    // refusal.
    for (const Case& sent : {Case{{9, 9}, 0}, Case{{9}, 9}}) {
        host_->app();
        // Sent by hand instead of through the chest, because only then can the array lengths
        // disagree.
        host_->player().AdditionalRPCs->GetComponent<engine::NetworkView>()->RPC(
            "RPC_UpdateChest", engine::RpcTarget::Others, hostChest_->Id(), engine::Bytes{1},
            std::vector<int16_t>{static_cast<int16_t>(ItemType::Rope)}, engine::Bytes{0}, sent.quantities,
            std::vector<std::string>{""});
        StepBoth(10);
        guest_->app();
        EXPECT_EQ(guestChest_->slots[1]->GetCount(), sent.expected);
    }
    EXPECT_TRUE(guest_->log().Contains("RPC_UpdateChest whose arrays differ in length"));
    EXPECT_EQ((*RecordOn(*guest_).quants)[1], 9) << "the received cells are saved";
}

// A missing list and an empty one both answer no. Item 13 is found although it sits between empty
// cells, so the search must not stop at the first 0.
TEST(StorageRecordTest, HasInChestAnswersFromTheRecordsIds) {
    const struct {
        const char* name;
        std::optional<std::vector<int32_t>> ids;
        int32_t asked;
        bool holds;
    } cases[] = {{"no list", std::nullopt, 13, false},
                 {"an empty list", std::vector<int32_t>{}, 13, false},
                 {"a list holding it", std::vector<int32_t>{0, 13, 0}, 13, true},
                 {"a list without it", std::vector<int32_t>{0, 13, 0}, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SBIChest record;
        record.IDs = c.ids;
        EXPECT_EQ(record.HasInChest(c.asked), c.holds);
    }
}

}  // namespace
}  // namespace devices_test
