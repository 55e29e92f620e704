/*
 * Puts one letter on both peers, gives each peer its own letter window, and checks who may edit
 * the text and how a new text spreads. Reading moves a peer's game state from InGame to
 * DialogWindow, and the edit button moves it on to RenameChest; cancelling goes back one level. An
 * accepted text changes the host's letter, window and record first, then reaches the guest's
 * letter and record over the following frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/LetterPopups.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/building/pieces/DecorPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/LetterInteractionTrigger.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/GiftWindows.hpp"
#include "tests/game/devices/DevicesRoom.hpp"
#include "tests/game/devices/StorageTextEntry.hpp"

namespace devices_test {
namespace {

using Torvane::GameState;
using Torvane::Building::LetterBaseBuilding;

const engine::Vector3 kLetterPlace{0.0f, 0.0f, 3.0f};

// A letter the host built, with its copy on the guest, and both peers' letter windows.
class LetterRoomTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        auto& built = static_cast<LetterBaseBuilding&>(host_->Built(BuildItemId::Letter, kLetterPlace));
        // Called on the host's piece alone; the first test expects the edit button on that side
        // and not on the guest's.
        built.TakeNewRecord();  // the builder's own peer
        hostLetter_ = built._interactionTrigger.get();
        guestLetter_ = static_cast<LetterBaseBuilding&>(guest_->Built(BuildItemId::Letter, kLetterPlace))
                           ._interactionTrigger.get();
        ASSERT_TRUE(hostLetter_ && guestLetter_);
        hostWindow_ = &WindowOn(*host_);
        guestWindow_ = &WindowOn(*guest_);
    }
    static LetterWindow& WindowOn(Peer& peer) {
        // Selects the peer's app first, because Instance() answers for whichever peer is current.
        // Without it the guest's window could end up on the host's manager, and the same holds for
        // the other calls to app() before a peer is used.
        peer.app();
        engine::ui::RectTransform& canvas = engine::ui::RectOf(engine::ui::CreateUiObject("Canvas"));
        auto& window = content::AddWindowObject<LetterWindow>(canvas, "LetterWindow");
        content::AddLetterWindowLayout(window);
        BaseUIManager::Instance()->LetterWindow = window;
        return window;
    }
    static GameState StateOn(Peer& peer) {
        peer.app();
        return Torvane::GameManager::Instance()->gameState();
    }
    static void Read(Peer& peer, LetterInteractionTrigger& letter) {
        peer.app();
        letter.Interact(peer.player(), true);
    }

    LetterInteractionTrigger* hostLetter_ = nullptr;
    LetterInteractionTrigger* guestLetter_ = nullptr;
    LetterWindow* hostWindow_ = nullptr;
    LetterWindow* guestWindow_ = nullptr;
};

TEST_F(LetterRoomTest, TheBuilderSeesTheEditButtonAtOnceAndNobodyElseDoes) {
    Read(*host_, *hostLetter_);
    EXPECT_TRUE(hostWindow_->IsOpenWindow());
    EXPECT_EQ(StateOn(*host_), GameState::DialogWindow);
    EXPECT_TRUE(hostWindow_->_editTextButton->gameObject().activeSelf());

    Read(*guest_, *guestLetter_);
    EXPECT_TRUE(guestWindow_->IsOpenWindow());
    EXPECT_FALSE(guestWindow_->_editTextButton->gameObject().activeSelf());

    guest_->app();
    guestWindow_->Button_Yes();
    StepBoth(2);
    EXPECT_EQ(StateOn(*guest_), GameState::InGame) << "play goes on a frame after the letter closes";
}

TEST_F(LetterRoomTest, CancellingTheEntryKeepsTheTextAndAnAcceptedTextReachesThePeers) {
    host_->app();
    hostLetter_->ChangeText("old");
    Read(*host_, *hostLetter_);
    host_->app();
    hostWindow_->_editTextButton->onClick().Raise();
    EXPECT_EQ(StateOn(*host_), GameState::RenameChest);
    host_->app();
    // Cancel and rename are called on the letter itself here, without a text entry window; the
    // next test goes through that window's buttons.
    hostLetter_->CancelRename();
    EXPECT_EQ(StateOn(*host_), GameState::DialogWindow);
    EXPECT_EQ(hostLetter_->Text(), "old");
    EXPECT_TRUE(hostWindow_->IsOpenWindow()) << "back to the open letter";

    host_->app();
    hostLetter_->Rename("Gone fishing");
    // The host's window and record must hold the text at once, with no step between; the guest
    // gets it after some frames, hence the wait below.
    EXPECT_EQ(hostWindow_->letterText->text(), "Gone fishing");
    EXPECT_EQ(host_->saves().SavingData.letters.front().text.value_or(""), "Gone fishing");
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return guestLetter_->Text() == "Gone fishing";
    }));
    EXPECT_EQ(guest_->saves().SavingData.letters.front().text.value_or(""), "Gone fishing");
}

TEST_F(LetterRoomTest, TheEditEntryOpensOnTheTextAndOnlyAConfirmedTextReplacesIt) {
    // The entry window has to exist before the edit button is raised, since that click opens it
    // with the current text and the character limit.
    TextInputWindow& entry = TextEntryOn(*host_);
    host_->app();
    hostLetter_->ChangeText("old");
    Read(*host_, *hostLetter_);
    host_->app();
    hostWindow_->_editTextButton->onClick().Raise();
    ASSERT_TRUE(entry.IsOpenWindow());
    EXPECT_EQ(entry.newChestNameInput->text(), "old");
    EXPECT_EQ(entry.newChestNameInput->characterLimit(), LetterInteractionTrigger::kTextLimit);

    host_->app();
    // Typing changes the entry alone; the letter still reads "old" until Button_Yes, and Button_No
    // drops what was typed.
    entry.SetText("typed, then cancelled");
    entry.Button_No();
    EXPECT_EQ(StateOn(*host_), GameState::DialogWindow);
    EXPECT_EQ(hostLetter_->Text(), "old") << "cancelling the entry keeps the old text";

    host_->app();
    // The cancel led back to the letter, so the entry is opened a second time before confirming.
    hostWindow_->_editTextButton->onClick().Raise();
    entry.SetText("Gone fishing");
    entry.Button_Yes();
    EXPECT_EQ(hostLetter_->Text(), "Gone fishing");
    EXPECT_EQ(hostWindow_->letterText->text(), "Gone fishing");
}

}  // namespace
}  // namespace devices_test
