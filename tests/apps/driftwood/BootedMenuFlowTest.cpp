#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game, headless, driven through its windows' own handlers as their buttons would.
class BootedMenuFlowTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(StepUntil([] { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }))
            << "the main menu did not open";
    }

    static BaseUIManager& Ui() { return *BaseUIManager::Instance(); }
    static GameState State() { return GameManager::Instance()->gameState(); }

    bool StepUntil(const std::function<bool()>& reached, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (reached()) return true;
            app().Step();
        }
        return reached();
    }

    std::string Errors() const {
        std::string errors;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Error) errors += entry.message + "\n";
        return errors;
    }
};

TEST_F(BootedMenuFlowTest, ANewGameFromTheMenuPlaysAndThePauseWindowLeadsBackToTheMenu) {
    Ui().MainMenuWindow->Button_PlayGame();
    // Every slot is empty on a fresh data folder, so the options are skipped and the intro starts.
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && State() == GameState::InGame; }, 4000))
        << "state " << static_cast<int>(State());
    EXPECT_TRUE(IsOpen(Ui().InGameWindow));
    EXPECT_FALSE(IsOpen(Ui().SelectSlotWindow));

    Ui().InGameWindow->Button_Inventory();
    app().Step();
    EXPECT_EQ(State(), GameState::InventoryMenu);
    ASSERT_TRUE(IsOpen(Ui().InventoryWindow));
    EXPECT_FALSE(Ui().InventoryWindow->inventorySlots.empty()) << "the window shows the player's cells";
    Ui().InGameWindow->Button_Inventory();
    app().Step();
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_FALSE(IsOpen(Ui().InventoryWindow));

    GameManager::Instance()->PauseGame();
    app().Step();
    ASSERT_EQ(State(), GameState::Pause);
    ASSERT_TRUE(IsOpen(Ui().PauseWindow));
    Ui().PauseWindow->Button_MainMenu();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 60));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
