/*
 * Checks how the captions of callboards and pointers are changed, sent, received and saved. Rename
 * is the sending side and RPC_Interact the receiving side; some tests call the latter directly to
 * feed it data that Rename would not produce. Captions are compared in two places, the live piece
 * and the records in SavingData, because a change has to reach both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/signs/SignCaption.hpp"
#include "game/devices/signs/SignInteractionObjects.hpp"
#include "game/player/Interactions.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Building::CallboardBaseBuilding;
using Torvane::Building::PointerBaseBuilding;
using Torvane::InteractionSystem::Building::CallboardInteractionObject;
using Torvane::InteractionSystem::Building::PointerInteractionObject;

// The cast is unchecked, so Piece must be the class that `type` builds. Signs made here share one
// spot, and a test may build two of them.
template <class Piece>
Piece& Sign(Peer& peer, BuildItemId type) {
    return static_cast<Piece&>(peer.Built(type, engine::Vector3{0.0f, 1.0f, 0.0f}));
}

class SignsTest : public DevicesRoomTest {};

TEST_F(SignsTest, APainterCannotUseASign) {
    auto& board = Sign<CallboardBaseBuilding>(*host_, BuildItemId::Callboard);
    auto& use = *board.GetComponentInChildren<CallboardInteractionObject>(true);
    Player& player = host_->player();
    for (bool painting : {false, true}) {
        // The flag is the one thing that differs between the two passes, so the changed answer can
        // come only from it.
        player.Interactions->paintingMode = painting;
        EXPECT_EQ(use.CanInteract(1.0f, player), !painting);
    }
}

TEST_F(SignsTest, ARenameReachesTheOtherPeerEvenWhenEmpty) {
    auto& onHost = Sign<CallboardBaseBuilding>(*host_, BuildItemId::Callboard);
    auto& onGuest = Sign<CallboardBaseBuilding>(*guest_, BuildItemId::Callboard);
    // The pieces on the two peers stand for one sign only if their ids agree, so a mismatch ends
    // the test here.
    ASSERT_EQ(onHost.id, onGuest.id);
    auto& use = *onHost.GetComponentInChildren<CallboardInteractionObject>(true);
    // The first caption holds a character of three UTF-8 bytes. The empty one comes second on
    // purpose: it has to replace a text that is already shown, so a peer that ignored empty
    // captions would still show the first.
    for (const std::string caption : {"Fresh water \xE2\x86\x92", ""}) {
        SCOPED_TRACE(caption);
        host_->app();
        use.Rename(caption);
        StepBoth(5);
        guest_->app();
        EXPECT_EQ(onGuest.CurrentCaption(), caption);
        EXPECT_EQ(guest_->saves().SavingData.callboards.back().caption, caption);
        EXPECT_EQ(host_->saves().SavingData.callboards.back().caption, caption);
    }
}

TEST_F(SignsTest, AReceivedCaptionIsShownWhateverItsLengthAndBadBytesAreReplaced) {
    auto& pointer = Sign<PointerBaseBuilding>(*host_, BuildItemId::Pointer);
    auto& use = *pointer.GetComponentInChildren<PointerInteractionObject>(true);
    // Thirty characters long. The receiver must not shorten it, whatever limit applies where
    // captions are typed.
    const std::string longCaption = "far longer than ten characters";
    use.RPC_Interact(SignCaption::Encode(longCaption));
    EXPECT_EQ(pointer.CurrentCaption(), longCaption);
    // The byte 0xFF never occurs in valid UTF-8, so it is shown as the replacement character
    // U+FFFD, which is EF BF BD in the expected text.
    use.RPC_Interact({engine::Bytes{'o', 'k', 0xFF}});
    EXPECT_EQ(pointer.CurrentCaption(), "ok\xEF\xBF\xBD");
}

TEST_F(SignsTest, AMessageWithoutBytesChangesNothing) {
    auto& pointer = Sign<PointerBaseBuilding>(*host_, BuildItemId::Pointer);
    auto& use = *pointer.GetComponentInChildren<PointerInteractionObject>(true);
    // A known caption is set first, so that a message that wrongly cleared or replaced it would be
    // noticed.
    use.RPC_Interact(SignCaption::Encode("North"));
    const struct {
        const char* name;
        engine::ObjectArray data;
    } cases[] = {{"empty", {}}, {"a string", {std::string("South")}}, {"an int", {5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the warning found below was written by this message and not by
        // an earlier one.
        host_->log().ClearCapture();
        use.RPC_Interact(c.data);
        EXPECT_EQ(pointer.CurrentCaption(), "North");
        EXPECT_TRUE(host_->log().Contains("without bytes; dropped", engine::LogLevel::Warning));
    }
}

TEST_F(SignsTest, RenamingOnePointerRefreshesEveryPointerRecord) {
    auto& first = Sign<PointerBaseBuilding>(*host_, BuildItemId::Pointer);
    auto& second = Sign<PointerBaseBuilding>(*host_, BuildItemId::Pointer);
    // Sets the caption on the live piece only; the rename of the other pointer below is what must
    // carry "East" into the second record.
    second.SetCurrentCaption("East");
    first.GetComponentInChildren<PointerInteractionObject>(true)->Rename("West");
    const auto& records = host_->saves().SavingData.pointers;
    // Records stand in the order the pieces were built, so index 0 is `first` and index 1 is
    // `second`.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].caption, "West");
    EXPECT_EQ(records[1].caption, "East");
    EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), Torvane::GameState::InGame);
}

TEST_F(SignsTest, ARemovedSignComesBackFromThePoolBlank) {
    auto& pointer = Sign<PointerBaseBuilding>(*host_, BuildItemId::Pointer);
    pointer.SetCurrentCaption("Home");
    // A removed piece is used again from the pool, so a caption left on it would appear on the
    // next sign built. Its record must go as well.
    pointer.OnRemove();
    EXPECT_EQ(pointer.CurrentCaption(), "");
    EXPECT_TRUE(host_->saves().SavingData.pointers.empty());
}

}  // namespace
}  // namespace devices_test
