// The join window opened from the main menu of a game that names no room server.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/network/joining/ServerListWindow.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

// Presses the menu's join button with no room server to reach, waits for the log to report the
// lost connection, then checks what the failure left behind. Logged searches the captured log
// messages for a piece of text, and that is how the test learns that the attempt has ended.
class BootedOfflineJoinTest : public booted_test::BootedGameTest {
protected:
    bool Logged(const std::string& text) const {
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BootedOfflineJoinTest, AFailedConnectFromTheMenuSpawnsNoPlayerAndTheMenuKeepsItsView) {
    const engine::Camera* menuCamera = engine::Camera::main();
    ASSERT_NE(menuCamera, nullptr);
    Ui().MainMenuWindow->Button_JoinGame();
    ASSERT_TRUE(StepUntil([this] { return Logged("Disconnected from the room service"); }, 200));
    // Extra frames after the disconnect, so a player spawned late would still be caught by the
    // check below.
    app().Step(5);
    EXPECT_EQ(Player::Instance(), nullptr) << "the menu has no player";
    Ui().ServerList->Button_Close();
    app().Step(5);
    EXPECT_TRUE(IsOpen(Ui().MainMenuWindow));
    EXPECT_EQ(engine::Camera::main(), menuCamera) << "the menu's camera still draws the raft behind it";
}

}  // namespace
