#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game in a new world, headless.
class BootedDeathTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(StepUntil([] { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }));
        Ui().MainMenuWindow->Button_PlayGame();
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && State() == GameState::InGame; }, 4000));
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

    std::string Problems() const {
        std::string problems;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Warning)
                problems += entry.message + "\n";
        return problems;
    }
};

TEST_F(BootedDeathTest, TheDeathWindowAppearsWhenThePlayerDiesAndItsMenuButtonReturnsToTheMainMenu) {
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    player->Stats->currentHealth = 0.0f;
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().DeadWindow); }, 120))
        << "state " << static_cast<int>(State());
    EXPECT_EQ(State(), GameState::Dead);
    EXPECT_EQ(Ui().DeadWindow->dayLivesCounterText->text(), "0");

    Ui().DeadWindow->Button_Menu();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 60));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_FALSE(IsOpen(Ui().DeadWindow));
    EXPECT_EQ(Problems(), "");
}

}  // namespace
