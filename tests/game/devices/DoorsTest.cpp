/*
 * Tests two families of doors: a quest door that takes a key item, and building doors that may
 * carry a code lock. Helpers build the doors on a chosen peer, `Interact` starts a use, and
 * simulated time is stepped before the yaw, the inventory or the lock is read. Stepping runs every
 * app, so a test makes the wanted peer current again before it touches that peer's objects. The
 * tests also fix what crosses the network: a met key demand is cleared on both peers, while an
 * opened lock stays a matter of the user's peer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/ui/CodeKeypadContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/doors/DoorBoxInteractionObject.hpp"
#include "game/devices/doors/DoorInteractionObject.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::GameState;
using Torvane::Building::LockBaseBuilding;

constexpr int32_t kQuestDoorId = 4100;
// The dot of two unit quaternions is the cosine of half the angle between them, so 0.999 lets
// about 5 degrees of error pass.
constexpr float kTurnTolerance = 0.999f;

// The turning part stands at this local yaw (other angles 0).
bool AtYaw(const engine::Transform& part, float yaw) {
    const float dot = glm::dot(part.localRotation(), engine::Euler(engine::Vector3{0.0f, yaw, 0.0f}));
    // A quaternion and its negative stand for the same rotation, so the sign of the dot is
    // dropped.
    return std::abs(dot) > kTurnTolerance;
}

GameState StateOf(Peer& peer) {
    peer.app();
    return Torvane::GameManager::Instance()->gameState();
}

class DoorsTest : public DevicesRoomTest {
protected:
    // A quest door demanding the first door key, with one fixed id on every peer.
    DoorInteractionObject& QuestDoor(Peer& peer) {
        peer.app();
        engine::SceneObject& root = engine::SceneObject::Create("QuestDoor");
        engine::SceneObject& leaf = engine::SceneObject::Create("Leaf", &root.transform());
        auto& door = root.AddComponent<DoorInteractionObject>();
        door.doorTransform = leaf.transform();
        door.needItemPlayerInventory = ItemType::KeyDoor1;
        // The id is set by hand, so that two doors built separately in two apps answer to the same
        // one.
        door.isStaticId = true;
        door.internalId = kQuestDoorId;
        door.UpdateRotateDoor();
        return door;
    }
    static Torvane::UI::Slots::SlotModel& Cell(Peer& peer, size_t index) {
        peer.app();
        return *peer.player().Inventory->AllInventoryCells().at(index);
    }
    static void PutKey(Peer& peer, size_t index) {
        Cell(peer, index).SetSlotModelAt(0, static_cast<int32_t>(ItemType::KeyDoor1), 100, 1, 1, "");
    }

    // A wood door with a lock hung on it on the peer, locked with the code.
    DoorBoxInteractionObject& LockedDoor(Peer& peer, const std::string& code) {
        BasePoolingBuilding& door = peer.Built(BuildItemId::DoorBox, engine::Vector3{0.0f, 0.0f, 6.0f});
        auto& lock =
            static_cast<LockBaseBuilding&>(peer.Built(BuildItemId::Lock, engine::Vector3{0.0f, 1.0f, 6.0f}));
        // The lock was built last, so its record is at the back of the list; `pid` ties it to the
        // door. Building anything with a lock record between the two steps would tie the wrong
        // one.
        peer.saves().SavingData.locks.back().pid = door.id;
        lock.SetCode(code);
        // Locked only when there is a code: an empty one leaves the lock hanging on the door, but
        // open.
        lock.SetLocked(!code.empty());
        return *door.GetComponentInChildren<DoorBoxInteractionObject>(true);
    }
    // The host's interface gets the code keypad with its layout.
    UnlockCodeChestWindow& HostKeypad() {
        host_->app();
        engine::ui::RectTransform& canvas = engine::ui::RectOf(engine::ui::CreateUiObject("Canvas"));
        auto& keypad = content::AddWindowObject<UnlockCodeChestWindow>(canvas, "UnlockCodeChestWindow");
        content::AddCodeKeypadLayout(keypad);
        // No test hands the keypad to a door, so the window has to be reachable through the
        // interface manager before a locked door is used.
        BaseUIManager::Instance()->UnlockCodeChestWindow = keypad;
        return keypad;
    }
    void Press(UnlockCodeChestWindow& keypad, const std::string& digits) {
        host_->app();
        // Each character becomes a button index, so "2580" clicks buttons 2, 5, 8 and 0. The text
        // must hold digits only.
        for (char digit : digits) keypad.buttons.at(static_cast<size_t>(digit - '0'))->onClick().Raise();
    }
};

TEST_F(DoorsTest, AKeyDoorTakesTheKeyOfTheLastCellOnceAndTheOtherPeerForgetsTheDemand) {
    DoorInteractionObject& door = QuestDoor(*host_);
    DoorInteractionObject& copy = QuestDoor(*guest_);
    PutKey(*host_, 3);
    // Two keys make the choice visible: cell 9 must lose its key, while the one in cell 3 stays
    // and later shows that the second use costs nothing.
    PutKey(*host_, 9);
    std::vector<bool> changes;
    door.changeState.Subscribe([&changes](bool made) { changes.push_back(made); });

    host_->app();
    door.Interact(host_->player(), true);
    StepSeconds(1.5f);
    EXPECT_EQ(Cell(*host_, 9).GetItemType(), ItemType::None) << "the last cell's key is taken";
    EXPECT_EQ(Cell(*host_, 3).GetItemType(), ItemType::KeyDoor1);
    EXPECT_EQ(door.needItemPlayerInventory, ItemType::None);
    EXPECT_FALSE(door.closed);
    EXPECT_TRUE(AtYaw(*door.doorTransform, door.openYRot));
    EXPECT_EQ(copy.needItemPlayerInventory, ItemType::None) << "the demand is gone on the other peer";

    host_->app();
    door.Interact(host_->player(), true);
    StepSeconds(1.5f);
    EXPECT_TRUE(door.closed);
    EXPECT_TRUE(AtYaw(*door.doorTransform, door.closeYRot));
    EXPECT_EQ(Cell(*host_, 3).GetItemType(), ItemType::KeyDoor1) << "no second key is taken";
    // Two events for the two uses, one for opening and one for closing, and both carry false.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

TEST_F(DoorsTest, AKeyDoorWithoutItsKeyStaysShut) {
    DoorInteractionObject& door = QuestDoor(*host_);
    host_->app();
    door.Interact(host_->player(), true);
    StepSeconds(1.5f);
    EXPECT_TRUE(door.closed);
    EXPECT_TRUE(AtYaw(*door.doorTransform, door.closeYRot));
    // A refused use has to leave the demand in place, or the next use would open the door without
    // a key.
    EXPECT_EQ(door.needItemPlayerInventory, ItemType::KeyDoor1);
}

TEST_F(DoorsTest, AKeyDemandMessageTakesOnlyAnItemTypeAndDropsTheRestWithAWarning) {
    struct Case {
        const char* name;
        engine::ObjectArray data;
        ItemType demand;
        bool warned;
    };
    // Only a value sent as an enum may change the demand. The text "None" spells the same item as
    // the first row and is still dropped, because the kind of the value counts and not its
    // content.
    const std::vector<Case> cases = {
        {"an item type", {engine::NetValue::FromEnum(ItemType::None)}, ItemType::None, false},
        {"empty", {}, ItemType::KeyDoor1, true},
        {"a float", {engine::NetValue(600.0f)}, ItemType::KeyDoor1, true},
        {"a text", {engine::NetValue("None")}, ItemType::KeyDoor1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoorInteractionObject& door = QuestDoor(*host_);
        // The log is shared by all rows, so a warning left from an earlier row would otherwise
        // satisfy the check of a later one.
        host_->log().ClearCapture();
        // The handler is called directly, which allows data that a door's own use would not send.
        door.RPC_Interact(c.data);
        EXPECT_EQ(door.needItemPlayerInventory, c.demand);
        EXPECT_EQ(host_->log().Contains("key demand message without an item type dropped",
                                        engine::LogLevel::Warning),
                  c.warned);
        // The next row builds its door under the same fixed id, so this one has to be gone at once
        // and not at some later frame.
        engine::DestroyImmediate(door.gameObject());
    }
}

TEST_F(DoorsTest, ALockedDoorOpensAfterTheRightCodeWithItsLockOpenAndItsCodeEmptyOnTheUsersPeerOnly) {
    UnlockCodeChestWindow& keypad = HostKeypad();
    DoorBoxInteractionObject& leaf = LockedDoor(*host_, "2580");
    // Both peers get the door, the lock and the code separately, so the two locks start equal and
    // any later difference comes from the host's use.
    DoorBoxInteractionObject& copy = LockedDoor(*guest_, "2580");
    host_->app();
    LockBaseBuilding* lock = leaf.GetLocker();
    ASSERT_NE(lock, nullptr);

    leaf.Interact(host_->player(), true);
    StepSeconds(0.5f);
    EXPECT_TRUE(keypad.IsOpenWindow());
    EXPECT_EQ(StateOf(*host_), GameState::ChestCode);
    Press(keypad, "1111");
    StepSeconds(1.2f);
    EXPECT_TRUE(lock->IsLocked()) << "a wrong code opens nothing";
    EXPECT_TRUE(leaf.closed);
    host_->app();
    // Leaving the keypad after a wrong code must bring the game state back without counting as
    // success, so door and lock are checked once more half a second later.
    keypad.CloseWindow();
    EXPECT_EQ(StateOf(*host_), GameState::InGame);
    StepSeconds(0.5f);
    EXPECT_TRUE(leaf.closed);
    EXPECT_TRUE(lock->IsLocked());

    host_->app();
    leaf.Interact(host_->player(), true);
    StepSeconds(0.5f);
    Press(keypad, "2580");
    StepSeconds(1.2f);
    EXPECT_FALSE(keypad.IsOpenWindow());
    EXPECT_EQ(StateOf(*host_), GameState::InGame);
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_EQ(lock->GetCode(), "");
    // Fatal, so that the first element is not read from an empty list. The saved record has to
    // follow the live lock, or a reload would bring the lock back closed.
    ASSERT_EQ(host_->saves().SavingData.locks.size(), 1u);
    EXPECT_FALSE(host_->saves().SavingData.locks[0].isLocked);
    EXPECT_EQ(host_->saves().SavingData.locks[0].code, std::string());
    // The leaf is still on its way when the keypad is gone, so it gets 3 more seconds before its
    // yaw is read.
    StepSeconds(3.0f);
    EXPECT_FALSE(leaf.closed);
    EXPECT_TRUE(AtYaw(leaf.transform(), DoorBoxInteractionObject::kOpenYaw));

    guest_->app();
    // The user passed in is the guest's copy of the host and not the guest's own player, as it is
    // when the host's use is replayed there.
    copy.Interact(guest_->CopyOf(host_->player()), true);
    StepSeconds(3.0f);
    EXPECT_TRUE(copy.closed) << "a replayed use meets the lock and asks for nothing";
    EXPECT_TRUE(copy.GetLocker()->IsLocked()) << "no message carries the lock";
    EXPECT_EQ(copy.GetLocker()->GetCode(), "2580");
}

TEST_F(DoorsTest, ADoorWithoutALockedLockSwingsOpenAndShutOnEachUse) {
    // Both rounds must behave alike: a door whose lock is open and a metal door that never had
    // one.
    for (const bool withLock : {true, false}) {
        SCOPED_TRACE(withLock ? "an open lock" : "no lock");
        DoorBoxInteractionObject& leaf =
            withLock ? LockedDoor(*host_, "")
                     : *host_->Built(BuildItemId::DoorMetal, engine::Vector3{4.0f, 0.0f, 6.0f})
                            .GetComponentInChildren<DoorBoxInteractionObject>(true);
        host_->app();
        leaf.Interact(host_->player(), true);
        StepSeconds(3.0f);
        EXPECT_FALSE(leaf.closed);
        EXPECT_TRUE(AtYaw(leaf.transform(), DoorBoxInteractionObject::kOpenYaw));
        host_->app();
        leaf.Interact(host_->player(), true);
        StepSeconds(6.0f);
        EXPECT_TRUE(leaf.closed);
        EXPECT_TRUE(AtYaw(leaf.transform(), DoorBoxInteractionObject::kClosedYaw));
    }
}

}  // namespace
}  // namespace devices_test
