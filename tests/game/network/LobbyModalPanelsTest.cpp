// The lobby controller's modal panels in a booted game: made under the interface once, gone when
// hidden or when the connection ends.
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BlackScreenWindow.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace network_test {
namespace {

using testing_support::BootedRoomRig;

// Compares the address of the direct parent, so a panel nested deeper under the interface would
// not count. The interface must already exist, as its instance is dereferenced unchecked.
bool UnderInterface(const engine::SceneObject& panel) {
    return panel.transform().parent() == &BaseUIManager::Instance()->gameObject().transform();
}

TEST(LobbyModalPanelsTest, TheConnectionPanelIsShownOnceAndGoesWhenHiddenOrDisconnected) {
    BootedRoomRig rig;
    rig.AddGame();
    LobbyController& lobby = *LobbyController::Instance();
    LobbyController::ShowModalConnectionWindow();
    // Kept to compare addresses: a second show must give back this same object, not an equal new
    // one.
    engine::SceneObject* panel = lobby.ModalPanelConnectionInstance();
    ASSERT_NE(panel, nullptr) << rig.LogOf(0);
    EXPECT_TRUE(UnderInterface(*panel));
    LobbyController::ShowModalConnectionWindow();
    EXPECT_EQ(lobby.ModalPanelConnectionInstance(), panel) << "one panel at a time";
    LobbyController::HideModalConnectionWindow();
    // The instance is null right after hiding, with no frame stepped in between.
    EXPECT_EQ(lobby.ModalPanelConnectionInstance(), nullptr);

    // The second half needs a real connection, so that Disconnect has something to end. The panel
    // is then shown again and never hidden by the test, which leaves the disconnect as the cause
    // of its going.
    LobbyController::Connect("eu");
    ASSERT_TRUE(rig.StepUntil([] { return engine::RoomService::Get().InLobby(); }, 200));
    LobbyController::ShowModalConnectionWindow();
    ASSERT_NE(lobby.ModalPanelConnectionInstance(), nullptr);
    LobbyController::Disconnect(true, false);
    ASSERT_TRUE(rig.StepUntil([] { return !engine::RoomService::Get().IsConnected(); }, 200));
    // The connection may end a little before the controller has dealt with it, so two more frames
    // pass before the panel is checked.
    rig.StepFrames(2);
    EXPECT_EQ(lobby.ModalPanelConnectionInstance(), nullptr) << "a disconnect takes the panel away";
}

TEST(LobbyModalPanelsTest, TheBlackScreenIsMadeOnceOpenedAndDestroyedWhenHidden) {
    BootedRoomRig rig;
    rig.AddGame();
    LobbyController& lobby = *LobbyController::Instance();
    // The interface has a backdrop of its own for the item windows.
    const size_t backdrops = engine::FindObjectsOfType<BlackScreenWindow>().size();
    LobbyController::ShowModalBlackScreenWindow();
    engine::SceneObject* screen = lobby.ModalPanelBlackScreenInstance();
    ASSERT_NE(screen, nullptr) << rig.LogOf(0);
    EXPECT_TRUE(UnderInterface(*screen));
    // The window component is looked up on the panel's own object, so it must sit at the root of
    // what the controller makes.
    const BlackScreenWindow* window = screen->GetComponent<BlackScreenWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOpen());
    LobbyController::ShowModalBlackScreenWindow();
    EXPECT_EQ(lobby.ModalPanelBlackScreenInstance(), screen);
    EXPECT_EQ(engine::FindObjectsOfType<BlackScreenWindow>().size(), backdrops + 1) << "made once";
    LobbyController::HideModalBlackScreenWindow();
    // The count below looks for objects in the scene, not at the controller's pointer, so the
    // destroyed screen gets two frames to leave it.
    rig.StepFrames(2);
    EXPECT_EQ(lobby.ModalPanelBlackScreenInstance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<BlackScreenWindow>().size(), backdrops);
}

}  // namespace
}  // namespace network_test
