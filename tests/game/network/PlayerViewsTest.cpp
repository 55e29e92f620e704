// The views of a player object between a host and a guest on the loopback room: the held item, the
// look and the name over the body.
#include <gtest/gtest.h>

#include <string>

#include "CoopRoom.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/CustomizationPlayerNetView.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"

namespace network_test {
namespace {

using PlayerViewsTest = CoopRoomTest;

// Puts the item into that hotbar cell of the peer's player and takes the cell into the hand.
void Hold(CoopPeer& peer, size_t cell, int32_t item, const std::string& data) {
    PlayerInventory& inventory = *peer.player().Inventory;
    // The 90 is the condition the test reads back as propCond on the other peer.
    inventory.hotBar[cell]->SetSlotModelAt(0, item, 90, 1, 1, data);
    // The cell is filled before it becomes the active one, so the hand never closes on a cell
    // without its item.
    inventory.activeSlot->SetActiveSlot(*inventory.hotBar[cell], static_cast<int32_t>(cell));
}

TEST_F(PlayerViewsTest, TheHeldItemShowsOnTheOtherPeerOnceTheUseAnimationLetsIt) {
    Hold(*host_, 2, 5, "first");
    Player& copy = *guest_->CopyOf(*host_);
    PlayerInventory& copied = *copy.Inventory;
    // Compares with the copy's own cell 2, since the guest has an inventory of its own and never
    // points into the host's.
    ASSERT_TRUE(StepUntil([&] { return copied.activeSlot->slotModel == copied.hotBar[2]; }))
        << guest_->Problems() << host_->Problems();
    const auto held = copied.hotBar[2]->GetSlotModelAt(0);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->propID, 5);
    EXPECT_EQ(held->propCond, 90);
    EXPECT_EQ(held->data.value_or(""), "first");

    guest_->app();
    ASSERT_TRUE(copy.armsAnimator);
    // Set on the guest's copy only, so the host changes its item freely and just the display on
    // the guest is held back.
    copy.armsAnimator->BlockChangeActiveItem = true;
    Hold(*host_, 4, 6, "second");
    // Waits until the new item lies in the guest's cell 4. Without this the next check would also
    // pass simply because nothing had arrived yet.
    ASSERT_TRUE(StepUntil([&] {
        const auto cell = copied.hotBar[4]->GetSlotModelAt(0);
        return cell && cell->propID == 6;
    }));
    // Gives the hand several frames in which it could wrongly change, now that the item is there.
    StepFrames(5);
    EXPECT_EQ(copied.activeSlot->slotModel, copied.hotBar[2]) << "the hand waits for the animation";
    guest_->app();
    copy.armsAnimator->BlockChangeActiveItem = false;
    // No new Hold is made: the change that was put off has to happen by itself once the block is
    // gone.
    EXPECT_TRUE(StepUntil([&] { return copied.activeSlot->slotModel == copied.hotBar[4]; }));
}

}  // namespace
}  // namespace network_test

namespace network_test {
namespace {

TEST_F(PlayerViewsTest, ALookWithNothingSelectedIsSexNameColourAndVersionAndNamesThePlate) {
    Player& host = host_->player();
    host.SetSexPlayerType(SexPlayerType::Female);
    // The model for the chosen sex is not there at once, so the test steps until the player has
    // one before using it.
    ASSERT_TRUE(StepUntil([&] { return host_->player().CurrentCustomizationPlayer() != nullptr; }));
    host_->app();
    CustomizationPlayer& model = *host.CurrentCustomizationPlayer();
    model.playerName = "Skipper";
    // Each selected skin would add to the stream, so clearing them leaves just the four fixed
    // values.
    model.UnSelectAllSkinModels();
    // Written by hand to look at the layout alone; the guest's copy below is filled by the room's
    // own traffic.
    engine::ViewStream written = engine::ViewStream::ForWriting();
    host.GetComponent<CustomizationPlayerNetView>()->OnSerializeView(written, {});
    ASSERT_EQ(written.Count(), 4u);
    EXPECT_TRUE(written.values()[0].Is<uint8_t>());
    // The name travels as encoded bytes and not as a string value, so it has to be decoded before
    // it is compared.
    EXPECT_EQ(AdditionalRPCs::DecodeStr(*written.values()[1].As<engine::Bytes>()), "Skipper");
    EXPECT_TRUE(written.values()[2].AsCustom<engine::Color>(color_wire::kColorCode));
    EXPECT_TRUE(written.values()[3].Is<int16_t>());

    Player& copy = *guest_->CopyOf(*host_);
    // The model can be replaced while the look loads, so it is fetched anew on each step, and both
    // the name and the loaded flag have to be there.
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        const CustomizationPlayer* shown = copy.CurrentCustomizationPlayer();
        return shown && shown->playerName == "Skipper" && copy.isLoadedCustomizationData;
    }));
    ASSERT_TRUE(copy.NickNameNameplate);
    // The plate takes the name over later than the model does, so it gets its own wait.
    EXPECT_TRUE(StepUntil([&] { return copy.NickNameNameplate->lastName() == "Skipper"; }))
        << "the plate over the host's copy shows its name";
    ASSERT_TRUE(copy.NickNameNameplate->nameText);
    EXPECT_EQ(copy.NickNameNameplate->nameText->text(), "Skipper");
}

TEST_F(PlayerViewsTest, TheOwnersLookCountsItsChangesAndAReplicaTakesTheCountFromTheStream) {
    host_->player().SetSexPlayerType(SexPlayerType::Male);
    ASSERT_TRUE(StepUntil([&] { return host_->player().CurrentCustomizationPlayer() != nullptr; }));
    host_->app();
    CustomizationPlayer* model = host_->player().CurrentCustomizationPlayer();
    // Hands the model its own selected indexes again, so the name is the only thing the call may
    // change.
    const auto apply = [](CustomizationPlayer& look, const std::string& name) {
        const SelectedIndexes indexes = look.GetSelectedIndexes();
        look.UpdatePlayerModel_new(name, engine::color::white, indexes.skinModels, indexes.skinColorModels);
    };
    // The starting count is read and not assumed, because setting up the model may already have
    // counted changes.
    const int32_t before = model->version;
    apply(*model, "Mate");
    ASSERT_EQ(model->version, before + 1) << "the owner's change counts";

    Player& copy = *guest_->CopyOf(*host_);
    CustomizationPlayer* shown = nullptr;
    // The pointer is kept from the last step for the checks after the wait; the name "Mate" tells
    // that the owner's new look has arrived.
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        shown = copy.CurrentCustomizationPlayer();
        return shown && shown->playerName == "Mate" && copy.isLoadedCustomizationData;
    })) << guest_->Problems();
    guest_->app();
    EXPECT_EQ(shown->version, before + 1) << "the replica takes the owner's count";
    // The same call raised the count on the owner. Here it must not, or the replica's count would
    // drift away from the one it receives.
    apply(*shown, "Mate");
    EXPECT_EQ(shown->version, before + 1) << "a look applied on a replica keeps its count";
}

}  // namespace
}  // namespace network_test
