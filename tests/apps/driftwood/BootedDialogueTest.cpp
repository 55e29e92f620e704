/*
 * Talks to the captain of the trade raft in a new world and answers him through the dialogue
 * window, by button clicks and by keys. Talk starts the conversation; Answer and Continue then
 * raise a button's click and step the app so the next line can show. The tests look the window up
 * again after a press, since it may have closed. Besides the texts, they check what a talk leaves
 * behind: game state, camera, inventory, money and whether the raft may leave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Text.hpp"
#include "game/guided/TradeDovoDialogTrigger.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/panels/CaptainInteractionObject.hpp"
#include "game/ui/guided/DialogueWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/ai/NPC.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameState;
using Torvane::ItemType;

// The captain of the trade raft talked to in the booted game, his lines answered in the dialogue
// window through its buttons.
class BootedDialogueTest : public booted_test::BootedInGameTest {
protected:
    // The base SetUp brings up the world and must run first. A fatal failure there only returns
    // from the base method, so it is checked before the world's objects are used.
    void SetUp() override {
        BootedInGameTest::SetUp();
        if (HasFatalFailure()) return;
        TransportManager* transports = TransportManager::Instance();
        ASSERT_TRUE(transports && transports->tradeDovoSchedule &&
                    transports->tradeDovoSchedule->tradeShipDovo);
        raft_ = *transports->tradeDovoSchedule->tradeShipDovo;
        ASSERT_TRUE(raft_->TraderOnDovo);
        captain_ = raft_->GetComponentInChildren<Torvane::Interaction::CaptainInteractionObject>(true);
        ASSERT_NE(captain_, nullptr) << "the captain's use point on the raft";
    }

    // Adds up the counts of all cells holding the item, so a stack split over several cells is
    // still counted whole.
    static int32_t Held(ItemType item) {
        int32_t held = 0;
        for (const auto& cell : Player::Instance()->Inventory->AllInventoryCells())
            if (cell->IsItemType(item)) held += cell->GetCount();
        return held;
    }
    void Talk() {
        captain_->Interact(*Player::Instance(), true);
        app().Step();
    }
    // The dialogue window on screen; fails the test when there is none.
    static DialogueWindow* Shown() {
        // Uses EXPECT because a fatal ASSERT needs a void function; callers therefore have to
        // assert that the result is not null.
        const engine::Ref<DialogueWindow> window =
            ui_WindowManager::Instance()->GetLastOpenedWindow<DialogueWindow>();
        EXPECT_TRUE(window && window->gameObject().activeInHierarchy()) << "a dialogue window is shown";
        return window && window->gameObject().activeInHierarchy() ? window.get() : nullptr;
    }
    // Hidden buttons are left out, so a position in this list matches a button's index only while
    // no hidden button comes before it. Text and button share the same index.
    static std::vector<std::string> Responses(const DialogueWindow& window) {
        std::vector<std::string> shown;
        for (size_t i = 0; i < window.responseButtons.size(); ++i)
            if (window.responseButtons[i]->gameObject().activeSelf())
                shown.push_back(window.responseTexts[i]->text());
        return shown;
    }
    // The button pressed, then a frame for the window to answer and the next line to show.
    void Press(engine::ui::Button& button) {
        button.onClick().Raise();
        app().Step(2);
    }
    // The index is that of the button, counted from zero, so Answer(1) picks the second response.
    // As these are fatal asserts inside a helper, calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    void Answer(int index) {
        DialogueWindow* window = Shown();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->responseButtons[static_cast<size_t>(index)]->gameObject().activeSelf());
        Press(*window->responseButtons[static_cast<size_t>(index)]);
    }
    // Only for a line that offers no responses; a visible response beside the continue button
    // fails the test.
    void Continue() {
        DialogueWindow* window = Shown();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->continueButton->gameObject().activeSelf()) << "a line without responses";
        EXPECT_TRUE(Responses(*window).empty());
        Press(*window->continueButton);
    }
    // Does not go through Shown, which would fail the test when the window is absent. A closed
    // window may still be the last opened one, so an inactive window counts as gone too.
    static bool WindowGone() {
        const engine::Ref<DialogueWindow> window =
            ui_WindowManager::Instance()->GetLastOpenedWindow<DialogueWindow>();
        return !window || !window->gameObject().activeInHierarchy();
    }

    engine::Ref<TradeShipDovo> raft_;
    // Not owned: the object belongs to the raft's hierarchy and is usable only as long as the raft
    // is.
    Torvane::Interaction::CaptainInteractionObject* captain_ = nullptr;
};

TEST_F(BootedDialogueTest, TheCaptainWelcomesSellsTheFlyerAndLetsTheRaftLeaveThroughTheDialogueWindow) {
    // Enough for one flyer at 100, with 50 left over to check the price against.
    MoneyManager::Instance()->model().MoneyTrade = 150;

    Talk();
    EXPECT_EQ(State(), GameState::Talk);
    auto* trigger = raft_->GetComponentInChildren<Torvane::DialogSystem::TradeDovoDialogTrigger>(true);
    ASSERT_TRUE(trigger && trigger->dialogCamera) << "the captain's dialogue camera";
    engine::VirtualCamera& camera = *trigger->dialogCamera;
    EXPECT_TRUE(camera.enabled());
    EXPECT_EQ(camera.priority(), Torvane::DialogSystem::TradeDovoDialogTrigger::kTalkingPriority);
    ASSERT_NE(captain_->captain, nullptr);
    EXPECT_EQ(camera.follow(), captain_->captain->pointConversationAttach.get()) << "it looks at the captain";
    DialogueWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->speakerText->text(), "Captain");
    EXPECT_EQ(window->lineText->text(), "Ahoy, welcome aboard! Take this chart, it is on the house.");
    // The chart is handed over with the greeting, before anything has been answered.
    EXPECT_EQ(Held(ItemType::IslandScannerRoutePageSmall), 1);
    ASSERT_NO_FATAL_FAILURE(Continue());
    window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Responses(*window),
              (std::vector<std::string>{"Thank you, captain.", "How does trading work here?"}));
    // The second response leads to one more line without responses, and continuing from that ends
    // the talk.
    ASSERT_NO_FATAL_FAILURE(Answer(1));
    ASSERT_NO_FATAL_FAILURE(Continue());
    EXPECT_TRUE(WindowGone());
    EXPECT_EQ(State(), GameState::InGame);
    // Ending the talk must take back everything it set on the camera; a raised priority left
    // behind could keep the view on the captain.
    EXPECT_FALSE(camera.enabled());
    EXPECT_EQ(camera.priority(), 0);
    EXPECT_EQ(camera.follow(), nullptr);
    EXPECT_TRUE(Player::Instance()->Stats->completeTutorialSailman);
    EXPECT_FALSE(raft_->sayGoodbayLater);

    // The welcome is complete, so this second talk opens with the greeting for a returning player.
    Talk();
    window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lineText->text(), "Back again? Have another look at the stands.");
    EXPECT_EQ(Responses(*window), (std::vector<std::string>{"I will take your flyer for 100 shell pearls.",
                                                            "Nothing more today."}));
    ASSERT_NO_FATAL_FAILURE(Answer(0));
    EXPECT_EQ(Held(ItemType::Flyer), 1);
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyShell(), 50);
    // This moves on to the goodbye line, which sets the flag as soon as it shows; the next
    // Continue only closes the window.
    ASSERT_NO_FATAL_FAILURE(Continue());
    EXPECT_TRUE(raft_->sayGoodbayLater) << "the goodbye line lets the raft leave";
    ASSERT_NO_FATAL_FAILURE(Continue());
    EXPECT_TRUE(WindowGone());
    EXPECT_EQ(State(), GameState::InGame);

    // The flyer is sold once a visit; closing the window ends the talk.
    MoneyManager::Instance()->model().MoneyTrade = 1000;
    // With 1000 pearls the flyer is affordable, so its absence from the responses comes from the
    // earlier sale and not from a lack of money.
    Talk();
    window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Responses(*window), (std::vector<std::string>{"Nothing more today."}));
    Press(*window->closeButtons.front());
    EXPECT_TRUE(WindowGone());
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_EQ(Held(ItemType::Flyer), 1);
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyShell(), 1000);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedDialogueTest, TheKeyboardAnswersTheCaptainWithTheArrowsAndReturn) {
    // Two frames follow the release for the same reason as in Press: one for the window to react
    // and one for the next line to show.
    const auto tap = [this](engine::KeyCode key) {
        engine::ScriptedInput::PressKey(key);
        app().Step();
        engine::ScriptedInput::ReleaseKey(key);
        app().Step(2);
    };
    Talk();
    ASSERT_NE(Shown(), nullptr);
    tap(engine::KeyCode::Return);  // Continue has the focus
    DialogueWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Responses(*window).size(), 2u);
    // The focus starts on the first response, so one step down reaches the second.
    tap(engine::KeyCode::DownArrow);
    tap(engine::KeyCode::Return);
    window = Shown();
    ASSERT_NE(window, nullptr);
    // Searching backwards from position 0 can match only at the start, so this checks how the line
    // begins and leaves the rest open.
    EXPECT_EQ(window->lineText->text().rfind("Bring what the board asks for", 0), 0u)
        << "the second response";
    tap(engine::KeyCode::Return);
    EXPECT_TRUE(WindowGone());
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
