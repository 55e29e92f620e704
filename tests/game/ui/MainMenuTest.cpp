/*
 * Drives the main menu, the slot list, the new-game options and the pause window through a real
 * interface manager and game manager, with no network behind them. The fixture creates the
 * managers, hands the windows to the interface manager and only then lets the content code fill
 * them. Tests open windows directly or by changing the game state, then step frames, because slot
 * summaries, closing and copying an id take effect over later frames. Save slots, the room probe,
 * the clipboard and the reachability are reached through shared objects, so a test sets the values
 * it relies on itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/MenuWindows.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Templates.hpp"
#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;

// The menu windows of the content over an interface manager and a game manager, offline.
class MainMenuTest : public UiTestWorld {
protected:
    MainMenuTest() {
        // The slot entry puts the player level in place of {0}; a level of 3 reads "Level 3" in
        // the slot test.
        engine::Localization::Current().AddLanguage({"en", "English"},
                                                    {{"SelectSlotWindow/SaveSlot/PlayerLevel", "Level {0}"}});
        engine::Localization::Current().SetLanguage("en");
        content::RegisterMenuTemplates(app());
        ui.MainMenuWindow = Window<MainMenuWindow>("MainMenuWindow");
        ui.SelectSlotWindow = Window<SelectSlotWindow>("SelectSlotWindow");
        ui.newGameConfigWindow = Window<NewGameConfigWindow>("NewGameConfigWindow");
        ui.PauseWindow = Window<PauseWindow>("PauseWindow");
        ui.SendBugReportWindow = Window<SendBugReportWindow>("SendBugReportWindow");
        // Takes the interface manager and not the single windows, so every window has to be
        // assigned to it above this call.
        content::AddMenuWindowContent(ui);
        app().Step();
    }
    // Writes the slot's summary file.
    static void SaveSummary(int32_t slot, const SavingMetaData& meta) {
        // The path starts with the slot number: slot 2 is written to "2/saveDataMeta.json".
        SaveLoadManager::WriteFile(std::to_string(slot) + "/saveDataMeta.json", engine::SerializeRecord(meta),
                                   false, false);
    }
    // Loads through the slot entry's own loader and steps up to five frames for the task to
    // finish. If it does not finish, a default summary comes back, so the test fails on a value
    // and does not hang.
    SavingMetaData Summary(int32_t slot) {
        engine::Task<SavingMetaData> load = Torvane::UI::SaveSlotUI::CreateOrLoadSaveMeta(slot);
        for (int i = 0; i < 5 && !load.IsCompleted(); ++i) app().Step();
        return load.IsCompleted() ? load.Result() : SavingMetaData{};
    }
    // The frame between closing and opening lets the closing finish, so the second opening counts
    // as a new one.
    void Reopen(WindowPopup& window) {
        window.CloseWindow();
        app().Step();
        window.OpenWindow();
        app().Step();
    }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
};

TEST_F(MainMenuTest, TheFirstMainMenuKeepsTheConnectionAndTheNextOnesDropIt) {
    bool connected = true;
    // The probe keeps answering true, as connected is never changed. A false InRoom therefore
    // comes from the menu leaving the room and not from this lambda.
    NetworkRoomPresence::Get().inRoom = [&connected] { return connected; };
    ui.MainMenuWindow->OpenWindow();
    app().Step();
    EXPECT_TRUE(LobbyController::InRoom()) << "the first main menu of the run";
    EXPECT_FALSE(MainMenuWindow::IgnoreDisconnectOnOpenWindow());
    Reopen(*ui.MainMenuWindow);
    EXPECT_FALSE(LobbyController::InRoom()) << "a later main menu leaves the room";

    // Puts the player back in a room, so that the third opening has a connection to drop again.
    NetworkRoomPresence::Get().inRoom = [&connected] { return connected; };
    Reopen(*ui.MainMenuWindow);
    EXPECT_FALSE(LobbyController::InRoom()) << "and so does every one after";
}

TEST_F(MainMenuTest, PvPMakesTheLobbyScreenOnceFromItsTemplateAndOpensIt) {
    // Asking before the template exists has to return null and log the template's name. The log is
    // read straight afterwards, so its last entry is this message. The failed attempt must not
    // stop the later one from succeeding.
    EXPECT_EQ(LobbyController::GetPvPManagerUI(), nullptr) << "no template, no screen";
    ASSERT_FALSE(app().log().captured().empty());
    EXPECT_NE(app().log().captured().back().message.find("PvPManagerUI"), std::string::npos);
    app().templates().Register(PvPManagerUI::kTemplate,
                               [](engine::SceneObject& root) { root.AddComponent<PvPManagerUI>(); });
    ui.MainMenuWindow->OpenWindow();
    app().Step();
    ui.MainMenuWindow->Button_PvP();
    app().Step();
    EXPECT_FALSE(IsOpen(ui.MainMenuWindow));
    PvPManagerUI* lobby = engine::FindObjectOfType<PvPManagerUI>(true);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->IsOpenWindow());
    EXPECT_EQ(LobbyController::GetPvPManagerUI(), lobby) << "the scene's screen is reused";
}

TEST_F(MainMenuTest, ASlotWithoutFilesShowsAsEmptyAndASavedOneShowsItsSummary) {
    EXPECT_TRUE(Summary(4).IsEmpty());
    SavingMetaData played;
    played.playedTime = 75.0f;
    played.playerLevel = 3;
    // Written before the list opens, so the slot's entry finds a summary when it loads.
    SaveSummary(2, played);
    EXPECT_FALSE(Summary(2).IsEmpty());
    EXPECT_EQ(Summary(2).playerLevel, 3);

    ui.SelectSlotWindow->OpenWindow();
    app().Step(2);
    // Stops the test when the list is incomplete, because entries 4 and 2 are indexed right below.
    ASSERT_EQ(ui.SelectSlotWindow->allSaveList.size(),
              static_cast<size_t>(SelectSlotWindow::TOTAL_SAVE_SLOTS));
    const Torvane::UI::SaveSlotUI& empty = *ui.SelectSlotWindow->allSaveList[4];
    const Torvane::UI::SaveSlotUI& saved = *ui.SelectSlotWindow->allSaveList[2];
    EXPECT_TRUE(empty.newGameContainer->activeSelf());
    EXPECT_FALSE(empty.hasSaveContainer->activeSelf());
    EXPECT_TRUE(saved.hasSaveContainer->activeSelf());
    EXPECT_FALSE(saved.newGameContainer->activeSelf());
    EXPECT_NE(saved.descriptionLeft->text().find("Level 3\r\n"), std::string::npos);
    EXPECT_TRUE(IsOpen(ui.SelectSlotWindow)) << "with a saved slot nothing starts by itself";

    // Choosing a slot decides which buttons can be used: the empty slot 4 allows only a new game,
    // while the saved slot 2 allows continuing.
    ui.SelectSlotWindow->ClickSlotAction(4);
    EXPECT_TRUE(ui.SelectSlotWindow->newGameButton->interactable());
    EXPECT_FALSE(ui.SelectSlotWindow->continueButton->interactable());
    ui.SelectSlotWindow->ClickSlotAction(2);
    EXPECT_TRUE(ui.SelectSlotWindow->continueButton->interactable());
}

TEST_F(MainMenuTest, WithEverySlotEmptyTheListStartsANewWorldInSlotZero) {
    // Starts from a slot other than zero, so that the zero at the end shows the automatic start
    // chose it.
    SaveLoadManager::SetSlotSave(5);
    manager.ChangeState(GameState::SelectSlotSave);
    // Several frames are needed, because the list has to load its slots and find them all empty
    // before it hands over to the options window.
    app().Step(3);
    EXPECT_FALSE(IsOpen(ui.SelectSlotWindow));
    EXPECT_FALSE(NewGameConfigWindow::skipAndAutoStart()) << "the options window used the flag";
    EXPECT_EQ(SaveLoadManager::CurrentSaveSlot(), 0);
}

TEST_F(MainMenuTest, TheWeatherDropdownsNeverAllowSnowWithRainOrThunder) {
    NewGameConfigWindow& window = *ui.newGameConfigWindow;
    // Refers to the options of the current preset. The preset does not change in this test, so the
    // reference shows each edit made through the dropdowns.
    GameConfig& options = window.CurrentGameConfig();
    window.OnDropdownChanged(NewGameConfigWindow::kWeatherSnow, 0);  // Always
    EXPECT_EQ(options.WeatherSnow, WeatherSnow::Always);
    EXPECT_EQ(options.WeatherRain, WeatherRain::Off);
    EXPECT_EQ(options.WeatherThunder, WeatherThunder::Off);
    // Choosing rain turns the snow off, but the thunder that snow switched off stays off and does
    // not come back.
    window.OnDropdownChanged(NewGameConfigWindow::kWeatherRain, 2);  // Normal
    EXPECT_EQ(options.WeatherRain, WeatherRain::Normal);
    EXPECT_EQ(options.WeatherSnow, WeatherSnow::Off);
    EXPECT_EQ(options.WeatherThunder, WeatherThunder::Off);
    // Entry numbers have a meaning per dropdown: 0 was Always for the snow above and is None here.
    window.OnDropdownChanged(NewGameConfigWindow::kSharkBehavior, 0);
    EXPECT_EQ(options.SharkBehavior, SharkBehavior::None) << "entry 0 stores None for the shark options";
}

TEST_F(MainMenuTest, EachPresetKeepsItsOwnEdits) {
    NewGameConfigWindow& window = *ui.newGameConfigWindow;
    // Made before any preset is chosen, so it lands in the one the window starts with. Finding
    // FastStart again under Survival, after a visit to Creative, shows that the two presets hold
    // separate options.
    window.OnDropdownChanged(NewGameConfigWindow::kStartingResources, 1);
    window.SetGameType(GameConfigFactory::GameType::Creative);
    EXPECT_TRUE(window.CurrentGameConfig().IsCreativeMode);
    EXPECT_EQ(window.CurrentGameConfig().StartingResources, StartingResources::Infinity);
    window.SetGameType(GameConfigFactory::GameType::Survival);
    EXPECT_EQ(window.CurrentGameConfig().StartingResources, StartingResources::FastStart);
}

TEST_F(MainMenuTest, CopyingTheGameIdPutsTheInviteOnTheClipboardAndShowsIt) {
    manager.ChangeState(GameState::Pause);
    app().Step();
    ASSERT_TRUE(IsOpen(ui.PauseWindow));
    SaveLoadManager::SetSlotSave(3);
    ui.PauseWindow->Button_CopyId();
    app().Step(2);
    const std::string id = "ID" + LobbyController::UserHash() + "0301";  // slot 3 in "eu", the second region
    EXPECT_EQ(engine::App::Current().application().clipboardText, id);
    EXPECT_EQ(ui.PauseWindow->inviteIdText->text(), id);
    Reopen(*ui.PauseWindow);
    EXPECT_EQ(ui.PauseWindow->inviteIdText->text(), "") << "every opening empties the shown id";

    app().application().internetReachability = engine::NetworkReachability::NotReachable;
    // The id from the first copy would still be on the clipboard, so it is cleared to show that
    // copying while offline writes nothing.
    engine::App::Current().application().clipboardText.clear();
    ui.PauseWindow->Button_CopyId();
    app().Step(2);
    EXPECT_EQ(engine::App::Current().application().clipboardText, "");
    EXPECT_EQ(ui.PauseWindow->inviteIdText->text(), "");
}

TEST_F(MainMenuTest, InviteIdsWriteTheSlotAndTheRegionAsTwoDigits) {
    struct Case {
        int32_t slot;
        const char* region;
        const char* id;  // empty: a region outside the list has no id
    };
    // Slot and region position are padded to two digits each: slot 12 with "asia", the first
    // region, gives "ID" + "h" + "12" + "00".
    for (const Case c : {Case{0, "eu", "IDh0001"}, Case{12, "asia", "IDh1200"}, Case{7, "nowhere", ""}})
        EXPECT_EQ(LobbyController::GetInviteID("h", c.slot, c.region), c.id);
    // A room name is built like an invite id but stops after the slot, without the region digits.
    EXPECT_EQ(LobbyController::GetRoomName(4), "ID" + LobbyController::UserHash() + "04");
}

}  // namespace
}  // namespace ui_test
