/*
 * Chops palms on boxes built on the host through PalmDestructionObject::DestroyObject, and checks
 * what the chop gives, who gets it and what becomes of the box. The fixture replaces the host's
 * item database with one that holds just planks, builds boxes at a chosen growth and can leave a
 * chosen room in the inventory. A test marks the plank count or the chat log before the chop where
 * it needs a difference, chops with a chosen player and steps half a second before it looks.
 * Results are read from the inventory, the chat lines, the last toast and the box's own fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "game/devices/palm/PalmBox.hpp"
#include "game/devices/palm/PalmBoxBaseBuilding.hpp"
#include "game/devices/palm/PalmDestructionObject.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "tests/game/devices/DeviceUses.hpp"
#include "tests/support/ChatLogLines.hpp"

namespace devices_test {
namespace {

using Torvane::Building::PalmBoxBaseBuilding;
using Torvane::Building::PalmDestructionObject;

// Used both as the maxStack of the defined item and as the stack size of the open cell in
// FillInventoryLeaving. The two must agree, or `room` would not be the space that is really left.
constexpr int32_t kPlanksStack = 20;

// Palm boxes on the host in dry weather, each with dirt and a palm grown as far as asked; the
// host's toasts and chat log record what the chop gave.
class PalmChopTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be asked for
        // here before host_ is used.
        if (HasFatalFailure()) return;
        host_->saves().GameConfig.SpeedGrowing = ::SpeedGrowing::Normal;
        SetRain(false);
        // Called for its effect: the objects created and the Instance() calls below belong to the
        // peer whose app() was called last.
        host_->app();
        DefinePlanks();
        toasts_ = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
        chat_ = engine::SceneObject::Create("Chat").AddComponent<ChatManager>();
    }
    // The host's item database knows the planks, whose toast names them.
    static void DefinePlanks() {
        // The old database is destroyed at once, so that the one built below is the only one
        // Instance() can find.
        engine::DestroyImmediate(Torvane::Database::DatabaseItem::Instance()->gameObject());
        engine::SceneObject& object = engine::SceneObject::Create("Items");
        // The object stays inactive until the list is filled, so whatever the database does on
        // becoming active already finds the planks.
        object.SetActive(false);
        auto& database = object.AddComponent<Torvane::Database::DatabaseItem>();
        auto planks = std::make_shared<Torvane::UI::Database::BaseItem>();
        planks->itemType = ItemType::Planks;
        planks->maxStack = kPlanksStack;
        database.items.push_back(planks);
        object.SetActive(true);
    }
    // Growth is written straight into currAnimTime, with the dirt and seeds a growing palm has, so
    // no test waits for a palm to grow. Boxes stand two metres apart along x: 0, 2, 4 and so on.
    PalmBoxBaseBuilding& GrownBox(float growth) {
        auto& piece = static_cast<PalmBoxBaseBuilding&>(host_->Built(
            BuildItemId::PalmBox, engine::Vector3{2.0f * static_cast<float>(boxes_++), 0.0f, 2.0f}));
        piece.palmBox->AddDirt();
        piece.palmBox->gotSeeds = true;
        piece.palmBox->currAnimTime = growth;
        return piece;
    }
    static PalmDestructionObject& Chopped(PalmBoxBaseBuilding& piece) {
        return *piece.GetComponentInChildren<PalmDestructionObject>(true);
    }
    int32_t HostPlanks() {
        host_->app();
        return host_->player().Inventory->GetCountAtInventory(ItemType::Planks);
    }
    // Every cell holds a stone but one hotbar cell of planks with `room` left to a full stack.
    void FillInventoryLeaving(int32_t room) {
        host_->app();
        PlayerInventory& inventory = *host_->player().Inventory;
        for (auto* cells : {&inventory.onlyInventoryCells, &inventory.hotBar})
            for (auto& cell : *cells)
                cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 100, 1, 1, "");
        // Overwrites one of the cells just filled with stone. A room of 3 puts 17 planks of 20
        // there; a room of 0 makes it a full stack.
        inventory.hotBar.back()->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, kPlanksStack,
                                                kPlanksStack - room, "");
    }
    // The expected chat line is the localized sentence, the item's name and the count joined by
    // single spaces, so two planks end it with "Planks 2".
    static std::string GotPlanks(int32_t count) {
        return engine::Localization::Current().GetText("Chat/Log/OnPlayerGotItem") + " Planks " +
               std::to_string(count);
    }
    // A box counts as kept only if its object is still active and its save record still exists; a
    // removal that forgot either one would show here.
    bool Kept(const PalmBoxBaseBuilding& piece, int32_t id) {
        host_->app();
        return piece.gameObject().activeInHierarchy() && host_->saves().GetBuildingDataWithID(id) != nullptr;
    }

    engine::Ref<TopMessagingInfoController> toasts_;
    engine::Ref<ChatManager> chat_;
    int boxes_ = 0;
};

// The yield is ten times the growth, rounded down: 0.25 gives 2.5, so 2 planks, and 0.99 gives
// 9.9, so 9. At 0.249, just under the quarter, nothing is given and the box itself goes.
TEST_F(PalmChopTest, AQuarterGrownPalmIsCutForATenthOfItsGrowthInPlanksAndALesserOneRemovesTheBox) {
    const struct {
        float growth;
        bool harvested;
        int32_t planks;
    } cases[] = {{0.249f, false, 0}, {0.25f, true, 2}, {0.99f, true, 9}};
    for (const auto& c : cases) {
        PalmBoxBaseBuilding& piece = GrownBox(c.growth);
        // Taken before the chop, since the record of a removed box must be looked up by the id it
        // had while it stood.
        const int32_t id = piece.id;
        const int32_t before = HostPlanks();
        // The log runs on through the cases, so only lines after this mark belong to this chop.
        const size_t logFrom = testing_support::CapturedLogEnd();
        Chopped(piece).DestroyObject(&host_->player());
        StepSeconds(0.5f);
        EXPECT_EQ(HostPlanks() - before, c.planks) << c.growth;
        EXPECT_EQ(Kept(piece, id), c.harvested) << c.growth;
        // The checks below concern a box that stays, which the case under a quarter does not.
        if (!c.harvested) continue;
        EXPECT_FALSE(piece.palmBox->gotSeeds) << c.growth;
        EXPECT_FLOAT_EQ(piece.palmBox->currAnimTime, 0.0f) << "the palm starts over";
        EXPECT_TRUE(piece.palmBox->gotDirt) << "the box keeps its dirt";
        EXPECT_EQ(testing_support::ChatLogLines(logFrom), std::vector<std::string>{GotPlanks(c.planks)})
            << "the add-item toast tells what was given";
    }
}

TEST_F(PalmChopTest, WhatDoesNotFitIsToldAndThePalmIsCutAnyway) {
    // A growth of 0.5 yields 5 planks. With no room none are given and no chat line appears; with
    // room for 3, three are given and told and the other two are lost. Both cases end with the
    // full-inventory toast and a cut palm.
    const struct {
        int32_t room;  // planks the one open cell still takes
        std::vector<std::string> given;
    } cases[] = {{0, {}}, {3, {GotPlanks(3)}}};
    for (const auto& c : cases) {
        // Refilling each time also wipes what the previous case added.
        FillInventoryLeaving(c.room);
        const int32_t before = HostPlanks();
        const size_t logFrom = testing_support::CapturedLogEnd();
        PalmBoxBaseBuilding& piece = GrownBox(0.5f);
        Chopped(piece).DestroyObject(&host_->player());
        StepSeconds(0.5f);
        EXPECT_EQ(HostPlanks() - before, c.room);
        EXPECT_EQ(testing_support::ChatLogLines(logFrom), c.given)
            << "the add-item toast tells only what fit";
        EXPECT_EQ(toasts_->lastMessage(), engine::Localization::Current().GetText("Messaging/InventoryFull"))
            << c.room;
        EXPECT_FALSE(piece.palmBox->gotSeeds) << c.room;
    }
}

TEST_F(PalmChopTest, ARemoteChopperGetsNothingButThePalmIsCut) {
    PalmBoxBaseBuilding& piece = GrownBox(0.7f);
    const int32_t id = piece.id;
    // This is the host's copy of the guest's player, so the chop runs on the host as it would for
    // a chopper on another peer. A local chopper would get 7 planks at this growth.
    Player& remote = host_->CopyOf(guest_->player());
    Chopped(piece).DestroyObject(&remote);
    StepSeconds(0.5f);
    EXPECT_EQ(HostPlanks(), 0);
    // The copy may have no inventory at all, which is as good a result as one without planks.
    if (remote.Inventory) {
        EXPECT_EQ(remote.Inventory->GetCountAtInventory(ItemType::Planks), 0);
    }
    EXPECT_TRUE(Kept(piece, id));
    EXPECT_FALSE(piece.palmBox->gotSeeds);
    EXPECT_FLOAT_EQ(piece.palmBox->currAnimTime, 0.0f);
    EXPECT_TRUE(testing_support::ChatLogLines().empty());
}

}  // namespace
}  // namespace devices_test
