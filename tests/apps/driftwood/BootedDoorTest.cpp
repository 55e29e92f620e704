/*
 * Hangs a code lock on a door built on the raft and works it through the keypad window. The first
 * code entered, through the lock itself, is stored and locks the door; after that, using the
 * door's leaf brings up the keypad and the digits are compared with the stored code. A wrong code
 * changes nothing, while the right one opens the door and clears the code. Gestures and checks
 * take several frames, so each entry waits for the keypad to open and again for it to accept
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/devices/doors/DoorBoxInteractionObject.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/doors/LockInteractionTrigger.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameState;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::LockBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

constexpr const char* kCode = "7395";

// A wood door on the raft's first floor with a code lock hung on it.
class BootedDoorTest : public booted_test::BootedInGameTest {
protected:
    // The piece is parented before it is placed, so the position is relative to what it is built
    // on. OnBuildHammer comes last, when the piece already stands in its final place.
    static BasePoolingBuilding& Build(BuildItemId type, engine::Transform& on, const engine::Vector3& at) {
        auto& piece = *Torvane::EntitiesManager::Instance()
                           ->CreateTemplateObject(type)
                           .GetComponent<BasePoolingBuilding>();
        piece.transform().SetParent(&on, false);
        piece.transform().SetLocalPosition(at);
        piece.OnBuildHammer();
        return piece;
    }
    static UnlockCodeChestWindow& Keypad() { return *Ui().UnlockCodeChestWindow; }
    // The keypad comes up from the use's gesture, takes the digits and finishes its check.
    void EnterThroughKeypad(const std::string& digits) {
        ASSERT_TRUE(StepUntil([] { return Keypad().IsOpenWindow(); }, 200));
        EXPECT_EQ(State(), GameState::ChestCode);
        // Each digit picks the button of the same number, so '7' clicks buttons[7]. Only the
        // characters 0 to 9 may be passed.
        for (char digit : digits) Keypad().buttons.at(static_cast<size_t>(digit - '0'))->onClick().Raise();
        ASSERT_TRUE(StepUntil([] { return Keypad().CanEnterCode(); }, 200));
    }
    bool CodeLogged() {
        for (const engine::LogEntry& entry : app().log().captured())
            if (entry.message.find(kCode) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BootedDoorTest, ADoorLockedThroughItsLocksKeypadOpensOnlyWithItsCode) {
    BasePoolingBuilding& floor = *SaveLoadManager::Instance()->SavingData.floors->front().baseBuilding;
    BasePoolingBuilding& door =
        Build(BuildItemId::DoorBox, floor.transform(), engine::Vector3{0.0f, 0.1f, -1.0f});
    // The lock becomes a child of the door, and the leaf must then report it as its locker. The
    // cast is unchecked and relies on the Lock type producing a LockBaseBuilding.
    auto& lock = static_cast<LockBaseBuilding&>(
        Build(BuildItemId::Lock, door.transform(), engine::Vector3{0.3f, 1.0f, 0.0f}));
    Player& player = *Player::Instance();
    auto& leaf = *door.GetComponentInChildren<DoorBoxInteractionObject>(true);
    EXPECT_EQ(leaf.GetLocker(), &lock);

    lock.GetComponentInChildren<LockInteractionTrigger>(true)->Interact(player, true);
    EnterThroughKeypad(kCode);
    ASSERT_TRUE(StepUntil([] { return !Keypad().IsOpenWindow(); }, 50));
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_EQ(lock.GetCode(), kCode);
    EXPECT_TRUE(lock._red->activeSelf());
    EXPECT_EQ(State(), GameState::InGame);

    leaf.Interact(player, true);
    EnterThroughKeypad("1111");
    EXPECT_TRUE(Keypad().IsOpenWindow()) << "a wrong code leaves the keypad up";
    // The keypad stays up after a wrong code, so it is closed by hand, with some frames for the
    // game to return to normal play.
    Keypad().CloseWindow();
    app().Step(30);
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_TRUE(leaf.closed);
    EXPECT_TRUE(lock.IsLocked());

    leaf.Interact(player, true);
    EnterThroughKeypad(kCode);
    // Both conditions are needed: the leaf must count as open and its opening movement must be
    // over.
    ASSERT_TRUE(StepUntil([&] { return !leaf.closed && !leaf.IsOpening(); }, 400));
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_EQ(lock.GetCode(), "");
    EXPECT_TRUE(lock._green->activeSelf());
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_FALSE(CodeLogged()) << "the code never reaches the log";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
