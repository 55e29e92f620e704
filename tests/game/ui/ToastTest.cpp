/*
 * Runs the toast controller on the game's toast templates and checks which messages stay
 * registered after further toasts, a pause, a tap or the end of their life. The fixture fills an
 * object pool from the templates, hangs the containers on the canvas and steps once before a test
 * body starts. Tests then call a ShowMessage variant and often compare the texts collected by Open
 * without a step between, because showing and closing change the list within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/text/LocalizationContent.hpp"
#include "content/ui/ToastContent.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/BaseItem.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/messages/MessageInfoKinds.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/ChatLogLines.hpp"

namespace ui_test {
namespace {

// The toast controller over the interface with the game's toast templates in the object pool.
class ToastTest : public UiTestWorld {
protected:
    // The toasts member exists before this body runs, so its containers can be attached here. The
    // pool gets its item list before Initialize, and the toasts draw their copies from it later.
    ToastTest() {
        content::RegisterLocalization(app());
        content::RegisterToastTemplates(app());
        engine::ObjectPool& pool =
            engine::SceneObject::Create("ObjectPool").AddComponent<engine::ObjectPool>();
        pool.SetItems(content::ToastPoolItems());
        pool.Initialize();
        content::AddToastContainers(toasts, canvas());
        app().Step();
    }
    // Texts come in registration order, oldest first. Messages are dereferenced unchecked, so a
    // registered toast must carry a messageText.
    std::vector<std::string> Open() const {
        std::vector<std::string> texts;
        for (const engine::Ref<BaseMessageInfoUI>& message : toasts.registeredMessages)
            texts.push_back(message->messageText->text());
        return texts;
    }

    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
};

TEST_F(ToastTest, ASixthToastClosesTheOldestAtOnceAndACustomContainerIsCountedOnlyLater) {
    for (const char* text : {"1", "2", "3", "4", "5"}) toasts.ShowMessage(text);
    const engine::Ref<BaseMessageInfoUI> oldest = toasts.registeredMessages.front();
    toasts.ShowMessage("6");
    EXPECT_EQ(Open(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    EXPECT_FALSE(oldest->isOpen());

    // The list already holds five, and a toast with its own container becomes the sixth without
    // closing one. Showing 7 then takes out 2 alone, so six remain instead of five.
    toasts.ShowMessage("custom", canvas());
    EXPECT_EQ(Open().size(), 6u) << "not counted when shown";
    toasts.ShowMessage("7");
    EXPECT_EQ(Open(), (std::vector<std::string>{"3", "4", "5", "6", "custom", "7"}))
        << "counted from then on";
}

TEST_F(ToastTest, TheNewestToastStandsFirstInItsColumn) {
    toasts.ShowMessage("old");
    toasts.ShowMessage("new");
    // List and column run in opposite directions: the newest message is the last one registered
    // but the first child of its container.
    EXPECT_EQ(toasts.container->transform().children().front(),
              &toasts.registeredMessages.back()->transform());
}

TEST_F(ToastTest, PausingKeepsOnlyTheMainMenuToasts) {
    toasts.ShowMessage("in play");
    toasts.ShowMessage_MainMenu("saved");
    toasts.ShowMessage_InventoryFull();
    // The static event is raised by hand, with no change of game state here. The toasts have to
    // close inside the call, since the list is read without a step.
    Torvane::GameManager::GamePauseChanged().Raise(true);
    EXPECT_EQ(Open(), std::vector<std::string>{"saved"});
    EXPECT_NE(dynamic_cast<MainMenuMessageInfoUI*>(toasts.registeredMessages.front().get()), nullptr);
}

TEST_F(ToastTest, TheConnectionAttemptsToastSaysTheWholeMinutesLeftAtLeastOne) {
    // Seconds are divided by 60 and cut off, then raised to at least 1: 119 gives 1, 120.5 gives
    // 2, and 0 gives 1 instead of 0.
    const struct {
        float seconds;
        const char* minutes;
    } cases[] = {{0.0f, "1"}, {30.0f, "1"}, {119.0f, "1"}, {120.5f, "2"}, {600.0f, "10"}};
    for (const auto& c : cases) {
        toasts.ShowMessage_TooManyConnectionAttempts(c.seconds);
        EXPECT_EQ(toasts.lastMessage(),
                  "Too many connection attempts: try again in " + std::string(c.minutes) + " min")
            << c.seconds;
    }
}

TEST_F(ToastTest, AToastClosesAfterItsLifeAndIsBackInThePoolAfterItsHideClip) {
    toasts.ShowMessage("short");
    const engine::Ref<BaseMessageInfoUI> message = toasts.registeredMessages.front();
    // Stops 0.1 seconds short of the life, so the next 0.2 seconds carry the toast 0.1 past it.
    StepSeconds(message->timeLife - 0.1f);
    EXPECT_TRUE(message->isOpen());
    StepSeconds(0.2f);
    EXPECT_FALSE(message->isOpen());
    EXPECT_TRUE(message->gameObject().activeSelf()) << "the hide clip plays first";
    StepSeconds(content::kWindowClipSeconds + 0.1f);
    EXPECT_FALSE(message->gameObject().activeSelf());
    EXPECT_TRUE(toasts.registeredMessages.empty());
    toasts.ShowMessage("again");
    EXPECT_EQ(toasts.registeredMessages.front(), message) << "the pooled copy is used again";
    EXPECT_TRUE(message->isOpen());
}

TEST_F(ToastTest, ClickableToastsClearThePlainOnesAndATapRunsTheAction) {
    toasts.ShowMessage("plain");
    int taps = 0;
    // The first clickable toast closes the plain one, while the second leaves the first open. A
    // toast without an action is accepted as well.
    toasts.ShowMessage_UnlockedReceipt(nullptr, [&taps] { ++taps; });
    toasts.ShowMessage_UnlockedReceipt(nullptr, nullptr);
    EXPECT_EQ(Open(), (std::vector<std::string>{"New recipe learned", "New recipe learned"}));
    app().Step();
    auto& first = dynamic_cast<ClickableMessageInfoUI&>(*toasts.registeredMessages.front());
    first.button->onClick().Raise();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(first.isOpen());
}

TEST_F(ToastTest, AnItemToastReportsTheGainToTheChatLogWhenThereIsOne) {
    Torvane::UI::Database::BaseItem planks;
    planks.itemType = Torvane::ItemType::Planks;
    toasts.ShowMessage_AddItem(planks, 3);
    ASSERT_EQ(Open().size(), 1u) << "without a chat only the toast";

    engine::SceneObject::Create("Chat").AddComponent<ChatManager>();
    // The log is marked after the first gain, so the lines read back belong to the second toast
    // alone.
    const size_t from = testing_support::CapturedLogEnd();
    toasts.ShowMessage_AddItem(planks, 2);
    EXPECT_EQ(Open().back(), "+2 " + planks.GetLocalizedName());
    EXPECT_EQ(testing_support::ChatLogLines(from), std::vector<std::string>{"got Planks 2"});
}

TEST_F(ToastTest, WithoutItsTemplateAPlainToastIsAWarning) {
    toasts.messageTemplate_WO_Icon.clear();
    toasts.ShowMessage("lost");
    EXPECT_TRUE(toasts.registeredMessages.empty());
    EXPECT_TRUE(log().Contains("Not show message 'lost'", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace ui_test
