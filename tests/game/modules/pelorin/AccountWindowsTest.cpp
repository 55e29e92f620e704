/*
 * Covers the windows for the player's name, profile, menu and recovery code, run against the fake
 * backend. Most tests open a window through the fixture, set its fields or raise its clicks, then
 * step frames until the request behind it has been answered. What the window shows is compared
 * with what the backend received or sent. Windows that close themselves are followed through an
 * engine::Ref taken beforehand, which turns false when the object is destroyed. Game state changes
 * are raised directly on the GameManager event, without a running game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.hpp"
#include "engine/render/Sprite.hpp"
#include "game/core/GameManager.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerNameWindow.hpp"
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"
#include "game/modules/pelorin/windows/ui_LoginWithRecoveryCodeWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerMenuWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileViews.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileWidget.hpp"
#include "game/modules/pelorin/windows/ui_RecoveryCodeWindow.hpp"
#include "tests/game/modules/pelorin/AccountWindowsFixture.hpp"

namespace pelorin_test {
namespace {

using Pelorin::ui_ChangePlayerNameWindow;
using Pelorin::ui_PlayerProfileWidget;
using Pelorin::ui_RecoveryCodeWindow;
using Pelorin::Auth::ui_LoginWithRecoveryCodeWindow;
using Torvane::GameManager;
using Torvane::GameState;

TEST_F(AccountWindowsTest, TheNameWindowSavesOnlyAnAllowedLengthAndTheWidgetShowsTheSavedName) {
    ui_PlayerProfileWidget& widget = Open<ui_PlayerProfileWidget>();
    // The label is looked up before the name window opens, so the last checks read the very same
    // widget and prove that it was refreshed, not opened anew.
    const auto* name = widget.GetComponent<Pelorin::ui_PlayerName>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->label->text(), "Server Name");

    ui_ChangePlayerNameWindow& window = Open<ui_ChangePlayerNameWindow>();
    EXPECT_FALSE(window.saveButton->interactable()) << "off at the start";
    EXPECT_EQ(window.placeholder->text(), "Server Name");
    struct Row {
        std::string typed;
        bool saveOn;
    };
    // Lengths from 3 to 20 turn saving on. The second "ab" comes after allowed names, so it shows
    // the button going off again, and the last row is three characters of two UTF-8 bytes each.
    for (const Row& row : {Row{"ab", false}, Row{"abc", true}, Row{std::string(20, 'a'), true},
                           Row{"ab", false}, Row{"\xc3\xa9\xc3\xa9\xc3\xa9", true}}) {
        window.inputField->SetText(row.typed);
        EXPECT_EQ(window.saveButton->interactable(), row.saveOn) << row.typed;
    }
    // Of 21 characters typed the field keeps the first 20, so the upper limit is held by the field
    // itself and not by the save button.
    window.inputField->SetText(std::string(21, 'b'));
    EXPECT_EQ(window.inputField->text(), std::string(20, 'b')) << "no 21st character";

    // The tags count as typed characters: 3 + 4 + 4 + 8 makes 19, just within the limit.
    window.inputField->SetText("<b>Raft</b> Captain");
    // Taken before the click because saving destroys the window; the plain reference must not be
    // used after that.
    const engine::Ref<ui_ChangePlayerNameWindow> open(window);
    window.saveButton->onClick().Raise();
    ASSERT_TRUE(Until([&] { return !open; })) << "closes once saved";
    const std::vector<SeenRequest> sets = backend.SeenAt("/profile/api/set");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sets.front().body).value("name", ""), "<b>Raft</b> Captain")
        << "as typed";
    // The backend answers a set request with the name it was sent, so the tags have made the whole
    // round trip unchanged.
    EXPECT_EQ(name->label->text(), "<b>Raft</b> Captain");
    EXPECT_FALSE(name->label->supportRichText()) << "shown as typed";
}

TEST_F(AccountWindowsTest, TheProfileWidgetShowsInThePauseAndGoesBackInPlay) {
    // Looked up anew at each call, since the state changes below destroy one widget and make
    // another.
    const auto widget = [] { return Manager().GetLastOpenedWindow<ui_PlayerProfileWidget>(); };
    GameManager::GameStateChanged().Raise(GameState::InGame);
    EXPECT_FALSE(widget());
    GameManager::GameStateChanged().Raise(GameState::Pause);
    ASSERT_TRUE(widget());
    EXPECT_TRUE(widget()->gameObject().activeInHierarchy());
    const engine::Ref<ui_PlayerProfileWidget> paused = widget();
    // The main menu has a widget of its own. After one frame the reference to the pause widget is
    // dead while the lookup still finds one, so the old one was replaced and not joined by a
    // second.
    GameManager::GameStateChanged().Raise(GameState::MainMenu);
    app().Step();
    EXPECT_FALSE(paused) << "one widget at most";
    ASSERT_TRUE(widget());
    GameManager::GameStateChanged().Raise(GameState::InGame);
    app().Step();
    EXPECT_FALSE(widget());
    // InGame was raised twice, once at the start and once at the end, and each change is logged.
    EXPECT_EQ(Lines("Game state changed to InGame"), 2);
}

TEST_F(AccountWindowsTest, TheWidgetOpensThePlayerMenuWhoseOnlineButtonsFollowTheFlag) {
    ui_PlayerProfileWidget& widget = Open<ui_PlayerProfileWidget>();
    widget.openMenuButton->onClick().Raise();
    app().Step();
    const engine::Ref<Pelorin::ui_PlayerMenuWindow> menu =
        Manager().GetLastOpenedWindow<Pelorin::ui_PlayerMenuWindow>();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->changeNameButton->interactable());
    menu->showRecoveryCodeButton->onClick().Raise();
    EXPECT_TRUE(Manager().GetLastOpenedWindow<ui_RecoveryCodeWindow>());
    // The flag is cleared before a second menu is opened, so the checks concern the state a menu
    // takes on when it opens offline.
    Client().isOnline.SetValue(false);
    Pelorin::ui_PlayerMenuWindow& offline = Open<Pelorin::ui_PlayerMenuWindow>();
    for (const auto& button : {offline.changeNameButton, offline.changeAvatarButton,
                               offline.showRecoveryCodeButton, offline.uploadSavesToCloud})
        EXPECT_FALSE(button->interactable());
    // Changing the account stays possible offline, unlike the four buttons above.
    EXPECT_TRUE(offline.changeAccount->interactable());
}

TEST_F(AccountWindowsTest, TheConfirmButtonsAndTheEmptyAvatarHaveTheirPictures) {
    auto* confirm = Manager().CreateWindow<ui_ConfirmWindow>();
    ASSERT_NE(confirm, nullptr);
    for (const std::string& sprite : {confirm->positiveButtonSprite, confirm->negativeButtonSprite})
        EXPECT_TRUE(engine::NamedImages::FindSprite(sprite)) << sprite;
    const ui_PlayerProfileWidget& widget = Open<ui_PlayerProfileWidget>();
    const ui_ImageLoader& avatar = *widget.GetComponent<Pelorin::ui_PlayerAvatar>()->imageLoader;
    EXPECT_TRUE(engine::NamedImages::FindTexture(avatar.emptyTexture));
    // The fake backend's profile carries a null avatarUrl, so the loader has nothing to fetch and
    // keeps its empty picture.
    EXPECT_EQ(avatar.image->textureName(), avatar.emptyTexture) << "no avatar address yet";
}

// The space goes between groups and never at the end: ten characters split into 4, 4 and 2, while
// four or twelve end on a full group with no space after it. An empty code stays empty.
TEST(RecoveryCodeFormat, EveryGroupOfFourButTheLastIsFollowedByASpace) {
    struct Row {
        std::string code;
        std::string shown;
    };
    for (const Row& row : {Row{"", ""}, Row{"ABC", "ABC"}, Row{"ABCD", "ABCD"},
                           Row{"ABCDEFGHIJ", "ABCD EFGH IJ"}, Row{"ABCDEFGHIJKL", "ABCD EFGH IJKL"}})
        EXPECT_EQ(ui_RecoveryCodeWindow::FormatCode(row.code), row.shown) << row.code;
}

TEST_F(AccountWindowsTest, TheRecoveryCodeIsShownInGroupsCopiedWithItsSpacesAndReset) {
    {
        // The backend starts with an empty code, which it sends as null, so the loading text gives
        // way to the hint on how to create one.
        ui_RecoveryCodeWindow& none = Open<ui_RecoveryCodeWindow>();
        EXPECT_EQ(none.codeText->text(), "Loading...");
        ASSERT_TRUE(Until([&] { return none.codeText->text() != "Loading..."; }));
        EXPECT_EQ(none.codeText->text(), "You do not have code yet. Press Reset Code to create new.");
        none.Close();
    }
    // Set before the window opens, because the code is fetched at each opening.
    backend.recoveryCode = "ABCDEFGHIJ";
    ui_RecoveryCodeWindow& window = Open<ui_RecoveryCodeWindow>();
    ASSERT_TRUE(Until([&] { return window.codeText->text() != "Loading..."; }));
    EXPECT_EQ(window.codeText->text(), "ABCD EFGH IJ");

    const std::string before = window.messageText->text();
    window.copyCodeButton->onClick().Raise();
    EXPECT_EQ(app().application().clipboardText, "ABCD EFGH IJ");
    EXPECT_EQ(window.messageText->text(), "Code copied to clipboard");
    // The two seconds run from the first click. The second click comes at 1.0 s, the notice still
    // shows at 1.8 s and is gone at 2.2 s; had the second click restarted the time, it would last
    // until 3.0 s.
    app().StepSeconds(1.0f);
    window.copyCodeButton->onClick().Raise();  // again while the notice shows
    app().StepSeconds(0.8f);
    EXPECT_EQ(window.messageText->text(), "Code copied to clipboard");
    app().StepSeconds(0.4f);
    EXPECT_EQ(window.messageText->text(), before) << "back after two seconds";

    window.resetCodeButton->onClick().Raise();
    // No frame is stepped between the click and these two checks, so the button goes off and the
    // loading text appears within the click. That keeps a second reset from starting while the
    // first is under way.
    EXPECT_FALSE(window.resetCodeButton->interactable());
    EXPECT_EQ(window.codeText->text(), "Loading...");
    ASSERT_TRUE(Until([&] { return window.resetCodeButton->interactable(); }));
    EXPECT_EQ(window.codeText->text(), "NEWC ODE1 23");
    EXPECT_EQ(window.code, "NEWC ODE1 23");
    // Two openings fetched the code and one reset replaced it. The reset uses the same path with
    // another method, and SeenAt matches by path alone, so it is counted too.
    EXPECT_EQ(backend.SeenAt("/auth/api/recovery-code").size(), 3u) << "fetched at each opening, then reset";
}

TEST_F(AccountWindowsTest, ARecoveryCodeLoginNeedsACodeAndStaysOpenOnAWrongOne) {
    auto* window = Manager().CreateWindow<ui_LoginWithRecoveryCodeWindow>();
    ASSERT_NE(window, nullptr);
    const engine::Ref<ui_LoginWithRecoveryCodeWindow> open(window);
    // The task completes only with a successful login, so it has to stay open through both
    // failures below.
    const engine::Task<std::optional<Pelorin::Auth::z_LoginAccount>> answer = window->ShowAndWaitResult();

    // Login is run directly with the field still empty: the popup comes from the window's own
    // check, before any request.
    Run(window->Login());
    EXPECT_EQ(popups, std::vector<std::string>{"Invalid code"});
    EXPECT_TRUE(backend.SeenAt("/auth/public/login/recovery-code").empty()) << "nothing sent";

    window->recoveryCodeInputField->SetText("WRONG");
    Run(window->Login());
    EXPECT_EQ(popups, (std::vector<std::string>{"Invalid code", "Wrong code"}));
    EXPECT_TRUE(open) << "the window stays";
    EXPECT_FALSE(answer.IsCompleted());

    // The code is typed with the spaces the recovery window shows. The backend compares with
    // "KNOWNCODE1" exactly, so the login succeeds only if the spaces are taken out before sending.
    window->recoveryCodeInputField->SetText("KNOW NCOD E1");
    window->loginBtn->onClick().Raise();
    ASSERT_TRUE(Run(answer));
    const std::optional<Pelorin::Auth::z_LoginAccount> account = answer.Result();
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->playerId, "u-code");
    EXPECT_FALSE(open);
}

}  // namespace
}  // namespace pelorin_test
