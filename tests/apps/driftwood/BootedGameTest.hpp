#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/Content.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace booted_test {

// The booted game, headless, at its main menu; tests drive it through its windows' own handlers as
// their buttons would.
class BootedGameTest : public testing_support::AppTest {
protected:
    void SetUp() override { Boot(); }

    void Boot() {
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(StepUntil([] { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }))
            << "the main menu did not open";
        // From the second run on a gift is due, whose window would open over play.
        if (z_DailyBonusManager* bonus = z_DailyBonusManager::Instance(); bonus && !offerDailyBonus)
            bonus->model().canUserGetGift = false;
    }

    // The app ends and a new one boots on the same data folder.
    void Restart() {
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        app_->MakeCurrent();
        Boot();
    }

    // Every slot is empty on a fresh data folder, so the options are skipped and the intro starts.
    void PlayNewGame() {
        Ui().MainMenuWindow->Button_PlayGame();
        ASSERT_TRUE(StepUntil(
            [] { return Torvane::GameManager::Instance() && State() == Torvane::GameState::InGame; }, 4000))
            << "state " << static_cast<int>(State());
    }

    static BaseUIManager& Ui() { return *BaseUIManager::Instance(); }
    // The daily bonus's own tests let a due gift open its window.
    bool offerDailyBonus = false;
    static Torvane::GameState State() { return Torvane::GameManager::Instance()->gameState(); }

    bool StepUntil(const std::function<bool()>& reached, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (reached()) return true;
            app().Step();
        }
        return reached();
    }

    std::string Errors() const { return Logged(false); }
    // Errors and warnings.
    std::string Problems() const { return Logged(true); }

    // A new creative world in slot 0 from the main menu, continued from the menu again so the world
    // is a loaded slot; `reloaded` tells when the menu's reload has finished.
    void StartCreativeWorld(const std::function<bool()>& reloaded) {
        using Torvane::GameState;
        z_EconomyManager::Instance()->model().creativeModeEnabled = true;
        Ui().MainMenuWindow->CloseWindow();
        Ui().SelectSlotWindow->NewGameCallback(true, 0);
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().newGameConfigWindow); }, 60));
        Ui().newGameConfigWindow->transform()
            .Find("CreativeTab")
            ->gameObject()
            .GetComponent<engine::ui::Button>()
            ->onClick()
            .Raise();
        Ui().newGameConfigWindow->Button_Play();
        ASSERT_TRUE(StepUntil(
            [] { return State() == GameState::InGame && Torvane::GameManager::Instance()->IsCreativeMode; }));
        Torvane::GameManager::Instance()->PauseGame();
        app().Step();
        Ui().PauseWindow->Button_MainMenu();
        ASSERT_TRUE(StepUntil([&reloaded] { return IsOpen(Ui().MainMenuWindow) && reloaded(); }, 600));
        Torvane::GameManager::Instance()->ResumeGame();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 60));
    }

    // The loaded world's tutorial record set to stage -1, saved, and continued from the main menu,
    // which closes.
    void ContinueWithoutTutorial() {
        TutorialManager::Instance()->SetTutorialStage(-1);
        Torvane::GameManager& game = *Torvane::GameManager::Instance();
        game.PauseGame();
        app().Step();
        game.DropToMainMenu();
        app().Step();
        Ui().MainMenuWindow->CloseWindow();  // as the slot list's Continue does
        game.ResumeGame();
        ASSERT_TRUE(StepUntil([] { return State() == Torvane::GameState::InGame; }, 600))
            << "state " << static_cast<int>(State());
        app().Step();
    }

private:
    std::string Logged(bool warnings) const {
        std::string logged;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Error ||
                (warnings && entry.level == engine::LogLevel::Warning))
                logged += entry.message + "\n";
        return logged;
    }
};

// The same, in play in a new survival world without the tutorial, as every world saved before the
// tutorial came has it: its record's stage -1, saved, and continued from the main menu.
class BootedInGameTest : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        if (HasFatalFailure()) return;
        PlayNewGame();
        if (HasFatalFailure()) return;
        ContinueWithoutTutorial();
    }
};

}  // namespace booted_test
