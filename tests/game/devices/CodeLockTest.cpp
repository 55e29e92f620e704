/*
 * Hangs a code lock on a door and checks that its state, its two lamps and its save record agree,
 * also after the world is written, torn down and rebuilt. The door and its lock are tied together
 * by the door's id in the `pid` of the lock's record, and LockOfDoor finds the lock through it.
 * Tests that reload must look the pieces up again by that id, since the old objects are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/serial/Record.hpp"
#include "game/devices/doors/DoorBoxInteractionObject.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Building::LockBaseBuilding;

// A wood door on the host with a code lock hung on it.
class CodeLockTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        doorId_ = host_->Built(BuildItemId::DoorBox, engine::Vector3{0.0f, 0.0f, 6.0f}).id;
        lock_ = static_cast<LockBaseBuilding&>(
            host_->Built(BuildItemId::Lock, engine::Vector3{0.0f, 1.0f, 6.0f}));
        // Building the lock has just added its record at the back, so this must run before another
        // lock is built. Without the `pid`, the lookup by door id would have nothing to match.
        Locks().back().pid = doorId_;
    }
    std::vector<SBILock>& Locks() { return host_->saves().SavingData.locks; }
    LockBaseBuilding* LockOfDoor() {
        return dynamic_cast<LockBaseBuilding*>(host_->saves().GetLockBaseBuilding(doorId_));
    }
    // The host's world written and read back, its pieces torn down and rebuilt from it.
    void SaveAndReload() {
        SaveLoadManager& saves = host_->saves();
        // The text is taken before the teardown, so removing the pieces cannot change what is read
        // back.
        const std::string text = engine::SerializeRecord(saves.SavingData);
        saves.DespawnAllBuildings();
        SavingData loaded;
        ASSERT_TRUE(engine::DeserializeRecord(text, loaded));
        saves.SavingData = std::move(loaded);
        // Builds from the records just put into the save manager, so the assignment above has to
        // come first.
        WorldCreatorHelper(saves.SavingData, false).Build();
    }
    // Exactly one lamp may be lit: red when locked, green when open.
    static void ExpectLamps(const LockBaseBuilding& lock, bool locked) {
        ASSERT_TRUE(lock._red && lock._green);
        EXPECT_EQ(lock._red->activeSelf(), locked);
        EXPECT_EQ(lock._green->activeSelf(), !locked);
    }

    // Kept as an id rather than a reference because the door object does not outlive
    // SaveAndReload, while its id does.
    int32_t doorId_ = -1;
    engine::Ref<LockBaseBuilding> lock_;
};

TEST_F(CodeLockTest, ANewLockIsOpenWithoutACodeAndItsRecordSaysSo) {
    EXPECT_FALSE(lock_->IsLocked());
    EXPECT_EQ(lock_->GetCode(), "");
    ExpectLamps(*lock_, false);
    ASSERT_EQ(Locks().size(), 1u);
    EXPECT_FALSE(Locks()[0].isLocked);
    EXPECT_EQ(Locks()[0].code, std::string());
    EXPECT_EQ(LockOfDoor(), lock_.get());
}

struct SavedLock {
    const char* name;
    bool locked;
    std::string code;
};

// Runs the same round trip for a locked lock with a code and for an open one.
class CodeLockSaveTest : public CodeLockTest, public testing::WithParamInterface<SavedLock> {};

TEST_P(CodeLockSaveTest, ChangesReachTheRecordAndSurviveASaveAndReload) {
    const SavedLock& c = GetParam();
    lock_->SetCode(c.code);
    lock_->SetLocked(c.locked);
    ExpectLamps(*lock_, c.locked);
    ASSERT_EQ(Locks().size(), 1u);
    // No save pass runs in between, so the setters themselves must have written the record.
    EXPECT_EQ(Locks()[0].isLocked, c.locked);
    EXPECT_EQ(Locks()[0].code, c.code);

    SaveAndReload();
    // `lock_` belongs to the world torn down; from here on the rebuilt lock is used.
    LockBaseBuilding* loaded = LockOfDoor();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->IsLocked(), c.locked);
    EXPECT_EQ(loaded->GetCode(), c.code);
    ExpectLamps(*loaded, c.locked);
    BasePoolingBuilding* door = BasePoolingBuilding::GetById(doorId_);
    ASSERT_NE(door, nullptr);
    auto* leaf = door->GetComponentInChildren<DoorBoxInteractionObject>(true);
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->closed);
    // The rebuilt door must find the rebuilt lock, which shows that the `pid` link survived too.
    EXPECT_EQ(leaf->GetLocker(), loaded);
}

INSTANTIATE_TEST_SUITE_P(Locks, CodeLockSaveTest,
                         testing::Values(SavedLock{"Locked", true, "4711"}, SavedLock{"Open", false, ""}),
                         [](const testing::TestParamInfo<SavedLock>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(CodeLockTest, ALockTakenDownWhileLockedComesBackOpenWhenBuiltAgain) {
    lock_->SetCode("1234");
    lock_->SetLocked(true);
    host_->app();
    // Removal takes the record away with the piece. OnBuildHammer then runs on the same object, so
    // the old code and locked state must be cleared from it.
    lock_->OnRemove();
    EXPECT_TRUE(Locks().empty());
    EXPECT_EQ(LockOfDoor(), nullptr) << "the door is unguarded";
    host_->app();
    lock_->OnBuildHammer();
    EXPECT_FALSE(lock_->IsLocked());
    EXPECT_EQ(lock_->GetCode(), "");
    ExpectLamps(*lock_, false);
    ASSERT_EQ(Locks().size(), 1u);
    EXPECT_FALSE(Locks()[0].isLocked);
}

TEST_F(CodeLockTest, OnlyTheWoodAndTheMetalDoorAskTheirLock) {
    BasePoolingBuilding& door = *BasePoolingBuilding::GetById(doorId_);
    auto* leaf = door.GetComponentInChildren<DoorBoxInteractionObject>(true);
    ASSERT_NE(leaf, nullptr);
    host_->app();
    EXPECT_EQ(leaf->GetLocker(), lock_.get());
    // The lock still hangs on the door; only the door's type changes, and that alone must make
    // GetLocker return null.
    door.buildItemId = BuildItemId::Door;
    EXPECT_EQ(leaf->GetLocker(), nullptr);
    // Puts the type back, so teardown meets the door as it was built.
    door.buildItemId = BuildItemId::DoorBox;
}

}  // namespace
}  // namespace devices_test
