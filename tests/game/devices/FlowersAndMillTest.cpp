/*
 * Tests the use of a flower pot, a vase, a mill and a turning globe, mostly from the host's side.
 * Uses go through `UseHolding` with an item in hand, or through `PressAndReplay` where the user's
 * own press and its replay must have different results. Time is then stepped, and the piece, the
 * hand, the inventory or the saved record is read. Only the mill is built on both peers, since its
 * tests also follow what a replay does to the guest's mill and to the guest's copy of the host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/net/NetworkView.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/flowers/FlowerInteraction.hpp"
#include "game/devices/flowers/FlowerPieces.hpp"
#include "game/devices/flowers/GlobusDecorInteraction.hpp"
#include "game/devices/mill/MillBaseBuilding.hpp"
#include "game/devices/mill/MillInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::MillBaseBuilding;
using Torvane::Building::PotBaseBuilding;
using Torvane::Building::VaseBaseBuilding;
using Torvane::Interaction::FlowerType;

// Finds the piece's use point of the wanted kind. The result is dereferenced at once, so the piece
// has to carry such a component.
template <class Use>
Use& UseOf(BasePoolingBuilding& piece) {
    return *piece.GetComponentInChildren<Use>(true);
}

// The local player's own press, as the dispatcher makes it (no forced use), then its replay.
void PressAndReplay(Peer& peer, InteractionObject& use) {
    Player& player = peer.player();
    // Taken before the press, because the use may empty the cell and the replay still has to name
    // what was in the hand.
    const auto cell = player.Inventory->activeSlot->slotModel->GetSlotModelAt(0);
    auto& input = const_cast<Torvane::InputSystem::InputControllerModel&>(
        Torvane::InputSystem::InputController::Instance()->Input());
    // An unforced use depends on the action key, so the key is down for this one call only; left
    // down, it would count as pressed in later frames too.
    input.actionDown = true;
    use.Interact(player, false);
    input.actionDown = false;
    // `Others` leaves the sender out, so the press is not served twice on its own peer. An empty
    // hand has no cell, and zeros are sent in its place.
    player.GetComponent<engine::NetworkView>()->RPC(
        "RPC_InteractWithObject", engine::RpcTarget::Others, static_cast<int32_t>(use.id), use.ChildIndex(),
        cell ? cell->propID : 0, cell ? cell->propCond : 0, cell ? cell->maxStack : 0,
        cell ? cell->quantity : 0, std::string());
}

void FillInventory(Player& player) {
    // Both lists are filled, as one free cell in either could still take a product. The stones
    // replace whatever the cells held.
    for (auto* cells : {&player.Inventory->onlyInventoryCells, &player.Inventory->hotBar})
        for (auto& cell : *cells)
            cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 100, 1, 1, "");
}

class FlowerPlacesTest : public DevicesRoomTest {
protected:
    void HostUses(BasePoolingBuilding& piece, ItemType held) {
        host_->app();
        UseHolding(*host_, UseOf<FlowerInteraction>(piece), held, false);
        StepSeconds(0.5f);
    }
};

TEST_F(FlowerPlacesTest, APotTakesOnlyItsStrelitziaOnceAndItsRecordFollows) {
    auto& pot =
        static_cast<PotBaseBuilding&>(host_->Built(BuildItemId::Pot, engine::Vector3{0.0f, 0.0f, 2.0f}));
    HostUses(pot, ItemType::PoinsettiaFlower);
    EXPECT_EQ(pot.flowerPlace->currentType, FlowerType::None);
    EXPECT_EQ(host_->Held(), ItemType::PoinsettiaFlower) << "the pot does not take this flower";
    HostUses(pot, ItemType::StrelitziaFlower);
    EXPECT_EQ(pot.flowerPlace->currentType, FlowerType::Strelitzia);
    EXPECT_TRUE(pot.flowerPlace->strelitziaFlower->activeSelf());
    EXPECT_EQ(host_->Held(), ItemType::None) << "the last flower empties the cell";
    // Read with no save pass in between, so the use itself must have brought the record up to
    // date.
    EXPECT_EQ(PotBaseBuilding::RecordList(false)->front().flowerType, FlowerType::Strelitzia);
    // The hand was empty after the last use and gets a new flower here, so one still held
    // afterwards was refused and is no leftover.
    HostUses(pot, ItemType::StrelitziaFlower);
    EXPECT_EQ(host_->Held(), ItemType::StrelitziaFlower) << "a pot with a flower refuses a second one";
    host_->app();
    // Puts the piece away and builds it again, as happens to a pooled piece, with the flower still
    // in it.
    pot.OnDeactivated();
    pot.OnBuildHammer();
    EXPECT_EQ(pot.flowerPlace->currentType, FlowerType::None) << "a reused pot is empty";
    EXPECT_FALSE(pot.flowerPlace->strelitziaFlower->activeSelf());
}

TEST_F(FlowerPlacesTest, AVaseShowsThePoinsettiaOrTheHerbarItTakesAndALoadedOneShowsItsRecord) {
    auto& vase =
        static_cast<VaseBaseBuilding&>(host_->Built(BuildItemId::Vase, engine::Vector3{0.0f, 0.0f, 2.0f}));
    HostUses(vase, ItemType::StrelitziaFlower);
    EXPECT_EQ(vase.flowerPlace->currentType, FlowerType::None);
    HostUses(vase, ItemType::HerbarFlower);
    EXPECT_TRUE(vase.flowerPlace->Herbar->activeSelf());
    EXPECT_FALSE(vase.flowerPlace->Poinsettia->activeSelf());
    SBIVase record;
    record.id = vase.id;
    record.flowerType = FlowerType::Poinsettia;
    host_->app();
    // The vase still holds the herbar, so loading has to hide one flower as well as show the
    // other.
    vase.Load(record);
    EXPECT_TRUE(vase.flowerPlace->Poinsettia->activeSelf());
    EXPECT_FALSE(vase.flowerPlace->Herbar->activeSelf());
}

// A mill on the host and the guest's copy of it.
class MillTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        hostMill_ = static_cast<MillBaseBuilding&>(
            host_->Built(BuildItemId::Mill, engine::Vector3{0.0f, 0.0f, 2.0f}));
        guestMill_ = static_cast<MillBaseBuilding&>(
            guest_->Built(BuildItemId::Mill, engine::Vector3{0.0f, 0.0f, 2.0f}));
        ASSERT_EQ(hostMill_->id, guestMill_->id);
    }
    void HostUses(ItemType held, bool replay = false) {
        host_->app();
        UseHolding(*host_, UseOf<MillInteractionObject>(*hostMill_), held, replay);
        StepSeconds(0.5f);
    }
    int32_t Meals(Peer& peer) {
        peer.app();
        return peer.player().Inventory->GetCountAtInventory(ItemType::Meal);
    }

    engine::Ref<MillBaseBuilding> hostMill_;
    engine::Ref<MillBaseBuilding> guestMill_;
};

TEST_F(MillTest, WheatIsRefusedWhileTheMillGrindsOrAMealWaitsAndTheMealComesAfterThirtySeconds) {
    HostUses(ItemType::Wheat);
    EXPECT_TRUE(hostMill_->_millModel->isProgress);
    EXPECT_EQ(host_->Held(), ItemType::None);
    HostUses(ItemType::Wheat);
    EXPECT_EQ(host_->Held(), ItemType::Wheat) << "refused while grinding";
    // The two uses have stepped half a second each, so 28 s more make 29, just short of the
    // thirty; the next 2 s go past it.
    StepSeconds(28.0f);
    EXPECT_FALSE(hostMill_->CanTakeProduct());
    StepSeconds(2.0f);
    EXPECT_TRUE(hostMill_->CanTakeProduct());
    HostUses(ItemType::Wheat);
    EXPECT_EQ(host_->Held(), ItemType::Wheat) << "refused while a meal waits";
    HostUses(ItemType::None);
    EXPECT_EQ(Meals(*host_), 1);
    EXPECT_FALSE(hostMill_->HasMeal());
}

TEST_F(MillTest, WithAFullInventoryTheMealStaysInTheUsersMillAndLeavesTheOtherPeers) {
    HostUses(ItemType::Wheat, true);
    // The mills have already run for half a second, so 31 s more take both past their thirty.
    StepSeconds(31.0f);
    ASSERT_TRUE(hostMill_->CanTakeProduct());
    ASSERT_TRUE(guestMill_->CanTakeProduct()) << "the replay started the guest's mill too";
    host_->app();
    host_->Hold(ItemType::None);
    FillInventory(host_->player());
    // The host's own press finds no room, while its replay still goes out to the guest. A plain
    // `HostUses` would not show the two apart.
    PressAndReplay(*host_, UseOf<MillInteractionObject>(*hostMill_));
    StepSeconds(1.0f);
    // From here the two mills differ: the user's keeps its meal for want of room, while the replay
    // empties the guest's mill and gives the meal to nobody.
    EXPECT_TRUE(hostMill_->CanTakeProduct());
    EXPECT_EQ(Meals(*host_), 0);
    EXPECT_FALSE(guestMill_->HasMeal());
    guest_->app();
    EXPECT_EQ(guest_->CopyOf(host_->player()).Inventory->GetCountAtInventory(ItemType::Meal), 0)
        << "a replay adds nothing to the copy";
}

TEST_F(MillTest, ASaveRefreshCopiesTheModelAndALoadedGrindingMillGoesOn) {
    HostUses(ItemType::Wheat);
    host_->app();
    auto* records = MillBaseBuilding::RecordList(false);
    ASSERT_TRUE(records && records->size() == 1u);
    EXPECT_EQ(records->front().model, hostMill_->_millModel) << "built, the record holds the live model";
    host_->app();
    // Gives the record a copy of the model in place of the shared one, so the timer changed below
    // does not reach into the running mill.
    host_->saves().UpdateSaveModel();
    SBIMill saved = records->front();
    EXPECT_NE(saved.model, hostMill_->_millModel);
    EXPECT_TRUE(saved.model->isProgress);
    // Thirty seconds less the half second stepped by the use.
    EXPECT_NEAR(saved.model->timer, 29.5f, 0.2f);
    // The mill's own timer would need over 29 s more, so a meal after 5.5 s proves that the loaded
    // one is running.
    saved.model->timer = 5.0f;
    hostMill_->Load(saved);
    EXPECT_TRUE(hostMill_->rotationPart->isRotateNow);
    StepSeconds(5.5f);
    EXPECT_TRUE(hostMill_->CanTakeProduct());
    EXPECT_FALSE(hostMill_->rotationPart->isRotateNow);
}

class GlobeTest : public DevicesRoomTest {
protected:
    // Makes the host's app current first, since stepping may have left the guest's current and the
    // question concerns the host's tweens.
    bool HostTurns(engine::Transform& part) {
        host_->app();
        return engine::Tweens::IsTweening(part);
    }
};

TEST_F(GlobeTest, ATurnLastsEighteenTo36SecondsAndAUseWhileTurningGoesOnFromWhereItStands) {
    BasePoolingBuilding& piece = host_->Built(BuildItemId::GlobusDecor, engine::Vector3{0.0f, 0.0f, 2.0f});
    auto& globe = UseOf<GlobusDecorInteraction>(piece);
    engine::Transform& part = *globe.rotateTransform;
    for (int turn = 0; turn < 3; ++turn) {
        host_->app();
        globe.RotateGlobe();
        // At 17.9 s even the shortest turn of 18 s is still going, and 18.1 s more make 36, when
        // the longest is over. Three rounds are run because the length can differ from turn to
        // turn.
        StepSeconds(17.9f);
        EXPECT_TRUE(HostTurns(part));
        StepSeconds(18.1f);
        EXPECT_FALSE(HostTurns(part));
    }
    host_->app();
    UseHolding(*host_, globe, ItemType::None, false);
    // Well inside the shortest turn, so the globe is surely moving when it is used again.
    StepSeconds(5.0f);
    const float standing = part.localEulerAngles().y;
    host_->app();
    globe.RotateGlobe();
    // Compared before any frame is stepped, so a jump back to a starting angle would show at once.
    EXPECT_FLOAT_EQ(part.localEulerAngles().y, standing);
    StepSeconds(0.5f);
    // Adding 360 keeps the difference positive when the globe passes zero: from 350 to 10 it is
    // -340 + 360 = 20.
    const float moved = std::fmod(part.localEulerAngles().y - standing + 360.0f, 360.0f);
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 30.0f) << "the new turn starts from where the globe stood";
}

}  // namespace
}  // namespace devices_test
