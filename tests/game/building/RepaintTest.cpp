/*
 * Follows a piece's colour from the brush to the live part, the saving record and the other
 * player's copy. The first tests repaint directly in a single world and check pooling and loading.
 * The room tests run a host and a guest: the host paints or sends raw colour data through its
 * player's network view, both peers are stepped, and the guest's part and record are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/items/PlayerInventory.hpp"
#include "game/saveload/WorldUtils.hpp"
#include "game/weapons/HeldTools.hpp"
#include "game/weapons/repaint/BrushPainter.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"
#include "tests/game/building/BuildingRoom.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Interaction::RepaintTrigger;

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Searches a newly requested graph on each call, so a result reflects the records at that moment;
// the tests expect null when no record has the id.
SavingBuildableItem* RecordOf(SavingData& world, int32_t id) {
    return WorldUtils::GetBuildingModelWithID(id, world.GetBuildingGraph(false));
}

class RepaintTest : public BuildingTestWorld {};

TEST_F(RepaintTest, APieceBackFromThePoolIsWhiteAgain) {
    BasePoolingBuilding& piece = Built(BuildItemId::Wall);
    ASSERT_NE(piece.repaintComponent, nullptr);
    BrushPainter::DoRepaint(*piece.repaintComponent, kRed, nullptr);
    EXPECT_EQ(piece.repaintComponent->color(), kRed);
    piece.OnRemove();
    // The colour is reset at removal already, not just when the piece is handed out again.
    EXPECT_EQ(piece.repaintComponent->color(), RepaintTrigger::defaultColor);

    // The pool may hand out other walls first, so up to eight are taken until the painted one
    // turns up. Meeting it is the only way to pass; otherwise the failure below is reported.
    for (int i = 0; i < 8; ++i) {  // every wall the pool hands out, the returned one among them
        BasePoolingBuilding& again = Spawn(BuildItemId::Wall);
        EXPECT_EQ(again.repaintComponent->color(), RepaintTrigger::defaultColor);
        if (&again == &piece) return;
    }
    ADD_FAILURE() << "the returned wall was not handed out again";
}

TEST_F(RepaintTest, AReceivedRepaintKeepsTheColourInTheRecordAndALoadRestoresIt) {
    BasePoolingBuilding& piece = Built(BuildItemId::Floor);
    BrushPainter::DoRepaint(*piece.repaintComponent, kRed, nullptr);
    ASSERT_NE(RecordOf(world(), piece.id), nullptr);
    EXPECT_EQ(RecordOf(world(), piece.id)->color, kRed);

    const int32_t id = piece.id;
    SaveAndReload();
    BasePoolingBuilding* reloaded = BasePoolingBuilding::GetById(id);
    ASSERT_NE(reloaded, nullptr);
    // A floor may have several paintable parts, so all of them are checked, not only the one in
    // repaintComponent.
    for (RepaintTrigger* part : reloaded->GetComponentsInChildren<RepaintTrigger>(true))
        EXPECT_EQ(part->color(), kRed);
}

// Host and guest on their starting floor (id 0); the host's player holds a brush in paint mode.
class RepaintRoomTest : public BuildingRoom {
protected:
    void SetUp() override {
        BuildingRoom::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so without this check
        // the setup would go on with peers that may not exist.
        if (HasFatalFailure()) return;
        // The result is dropped on purpose: the call is made for its effect, and the helpers
        // repeat it before they work on a peer.
        host_->app();
        Player& painter = host_->player();
        // Two tins, so that one left after a stroke shows that exactly one was spent.
        painter.Inventory->AddItem(Torvane::ItemType::BankPaint, 2, true);
        Torvane::UI::Slots::SlotModel& hand = *painter.Inventory->activeSlot->slotModel;
        hand.SetSlotModelAt(0, static_cast<int32_t>(Torvane::ItemType::Brush), 100, 1, 1, "");
        painter.Inventory->activeSlot->SetActiveSlot(hand, 0);
        StepBoth(40);  // the arms put the hammer away and take the brush
        host_->app();
        ASSERT_TRUE(painter.brush->wasActivate);
        Painter().OnBrushColorSelected(kRed);
        host_->AimAt(host_->floor().transform().position() + engine::Vector3{0.5f, 0.0f, 0.0f});
    }
    BrushPainter& Painter() {
        host_->app();
        return *host_->player().brush->GetComponent<BrushPainter>();
    }
    RepaintTrigger& FloorPart(Peer& peer) {
        peer.app();
        return *peer.floor().repaintComponent;
    }
    // The host's room channel sends the data as the building message.
    void SendFromHost(engine::ObjectArray data) {
        // Addresses the piece with id 0 and goes to the others only, so the host's own floor is
        // not repainted by it.
        host_->app();
        host_->player().GetComponent<engine::NetworkView>()->RPC(
            "RPC_UpdateBuilding", engine::RpcTarget::Others, int32_t{0}, std::move(data));
    }
};

TEST_F(RepaintRoomTest, AStrokeSpendsOneTinAndRecoloursThePartAndItsRecordOnBothPeers) {
    host_->app();
    ASSERT_EQ(Painter().state(), BrushState::PaintMode);
    // The button is down for a single step of the host, which makes one stroke.
    engine::VirtualInput::Current().PressButton("Action");
    host_->app().Step();
    engine::VirtualInput::Current().ReleaseButton("Action");
    // The host sees its own stroke right after that step, while the guest needs further steps for
    // the message to arrive.
    EXPECT_EQ(FloorPart(*host_).color(), kRed);
    EXPECT_EQ(host_->player().Inventory->GetCountAtInventory(Torvane::ItemType::BankPaint), 1);
    EXPECT_EQ(RecordOf(host_->world(), 0)->color, kRed);

    ASSERT_TRUE(StepUntil([&] { return FloorPart(*guest_).color() == kRed; }));
    EXPECT_EQ(RecordOf(guest_->world(), 0)->color, kRed);
    guest_->app();
    // The guest gets the colour but no change in tins; only the one who paints pays.
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(Torvane::ItemType::BankPaint), 0);
    EXPECT_EQ(Painter().state(), BrushState::PaintMode) << "paint mode stays after a stroke";
}

TEST_F(RepaintRoomTest, ANonFiniteColourIsDroppedWithAWarningAndOtherDataGoToThePiece) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four floats have the shape of a colour, so this one is turned down for its value and not for
    // its length.
    SendFromHost(engine::ObjectArray{nan, 0.0f, 0.0f, 1.0f});
    StepBoth(5);
    EXPECT_EQ(FloorPart(*guest_).color(), RepaintTrigger::defaultColor);
    EXPECT_TRUE(guest_->log().Contains("not finite", engine::LogLevel::Warning));

    // Without a fourth float the data are not taken as a colour and are passed on to the piece,
    // which leaves the paint as it was.
    SendFromHost(engine::ObjectArray{1.0f, 0.0f, 0.0f});
    StepBoth(5);
    EXPECT_EQ(FloorPart(*guest_).color(), RepaintTrigger::defaultColor) << "three floats are no colour";
}

TEST_F(RepaintRoomTest, OnlyTheChannelsOwnerCanRepaint) {
    guest_->app();
    // The guest sends through its copy of the host's player, a view it does not own. The data are
    // a valid red, so the sender is the only reason for the host to ignore them.
    Player& hostCopy = guest_->CopyOf(host_->player());
    hostCopy.GetComponent<engine::NetworkView>()->RPC("RPC_UpdateBuilding", engine::RpcTarget::Others,
                                                      int32_t{0},
                                                      engine::ObjectArray{1.0f, 0.0f, 0.0f, 1.0f});
    StepBoth(5);
    EXPECT_EQ(FloorPart(*host_).color(), RepaintTrigger::defaultColor);
}

}  // namespace
}  // namespace building_test
