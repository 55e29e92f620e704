/*
 * Builds devices on a fresh raft through the building window and then uses them as a player would,
 * by turning the view and pressing use. `SetUp` puts a hammer in hand with every draft learned,
 * `BuildFromWindow` takes a piece from its cell to a standing building, and `EmptyHands` ends
 * build mode so that the use input reaches the device. That order matters: while the hammer is
 * held the player is building, not interacting. One test covers a clock and a notice board on a
 * wall, the other a scanner that takes its battery from the hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/clock/Clock.hpp"
#include "game/devices/clock/ClockInteractionObject.hpp"
#include "game/devices/scanner/IslandScannerBaseBuilding.hpp"
#include "game/devices/scanner/IslandScannerInteractionObject.hpp"
#include "game/devices/signs/SignInteractionObjects.hpp"
#include "game/devices/signs/SignPieces.hpp"
#include "game/devices/thunder/BatteryData.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/hud/CycleTimeUI.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"
#include "game/ui/hud/LevelProgressBar.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "game/utils/legacy/MyUtils.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedBuilding.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"
#include "tests/apps/driftwood/BootedUse.hpp"

namespace {

using booted_test::LookAt;
using booted_test::PressUse;
using booted_test::UseCenter;
using booted_test::View;
using Torvane::GameManager;
using Torvane::GameState;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::CallboardBaseBuilding;
using Torvane::Building::Enums::BuildItemId;
using Torvane::InteractionSystem::Building::CallboardInteractionObject;

// The newest standing piece of the type.
BasePoolingBuilding* Newest(BuildItemId type) {
    // Goes by the highest `id` among pieces that are active in the scene, skipping empty cache
    // entries. Stays null when no piece of the type stands, which callers must check.
    BasePoolingBuilding* newest = nullptr;
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == type && piece->gameObject().activeInHierarchy() &&
            (!newest || piece->id > newest->id))
            newest = piece.get();
    return newest;
}

// An angle in degrees brought into [0, 360).
float Turn(float degrees) {
    // `fmod` keeps the sign of its input, so negative results need a full turn added: 725 gives 5,
    // while -30 stays -30 and becomes 330.
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}

// A wall on the fresh raft, with the wall clock and a notice board hung on it from the building
// window; the player then uses them by looking at them and pressing the use input.
class BootedRaftMechanicsTest : public booted_test::BootedInGameTest {
protected:
    void SetUp() override {
        BootedInGameTest::SetUp();
        // A fatal failure in the base `SetUp` only returns from that function, so without this
        // check the code below would go on to use a player that may not exist.
        if (HasFatalFailure()) return;
        // Top level and all drafts, so that neither keeps a piece from being built in these tests.
        LocalPlayer().Stats->SetPlayerLevel(Torvane::UI::LevelProgressBar::kMaxLevel, true);
        PlayerDraftController::Local()->LearnAllDrafts();
        Torvane::UI::PlayerInventory& inventory = *LocalPlayer().Inventory;
        // The hammer goes into the last hot bar slot, index size minus one, and that slot is then
        // selected. `EmptyHands` later works on whichever slot is active, which is this one.
        const auto last = static_cast<int32_t>(inventory.hotBar.size()) - 1;
        inventory.AddItemAtSlot(last, Torvane::ItemType::Hammer, 1, true);
        Ui().BottomPanelWindow->SelectSlot(last);
        app().Step();
    }

    static Player& LocalPlayer() { return *Player::Instance(); }

    // The window's cell for `type` pressed with its materials at hand, then the build press at `hit`
    // on `snap`.
    BasePoolingBuilding& BuildFromWindow(BuildItemId type, BaseBuildTriggerCollider& snap,
                                         engine::RaycastHit hit) {
        // Names the piece in any failure reported below, since one test calls this several times.
        SCOPED_TRACE(engine::EnumName(type));
        GameManager::Instance()->ChangeState(GameState::BuildingMenu);
        app().Step();
        BuildingWindow& window = *Ui().BuildingWindow;
        BuildingWindow::BuildSlotUI* cell = nullptr;
        // There is no break, so if several cells build the type the last one is taken.
        for (const auto& slot : window.buildSlots)
            if (slot && slot->receipt && slot->receipt->GetOutputBuildType() == type) cell = slot.get();
        // Thrown because the gtest `ASSERT_` macros need a function returning void, and this one
        // returns a reference. gtest reports the exception as a failure and ends the test.
        if (!cell) throw std::runtime_error("no cell builds " + engine::EnumName(type));
        // One full set of the receipt's inputs is added before the cell is selected, so a build
        // never depends on what the player already holds.
        for (const auto& input : cell->receipt->inputs)
            LocalPlayer().Inventory->AddItem(input.item->itemType, input.count, true);
        cell->Select();
        app().Step();
        window.TryBuildSelected(*cell);
        app().Step();
        const Interactions& hands = *LocalPlayer().Interactions;
        // These don't stop the function, so tests check `HasFailure()` after their last build
        // before going on.
        EXPECT_TRUE(hands.buildMode);
        EXPECT_EQ(hands.buildItemId, type);
        // The trigger is activated by hand for this type, and the collider is filled in here, so
        // `hit` only has to bring a point and a normal.
        snap.buildTrigger->Activate(type, snap.BuildOffsets.empty());
        hit.collider = snap.GetComponent<engine::BoxCollider>();
        // Builds what the player's hands hold rather than `type`, so the window's choice is really
        // what gets placed.
        snap.HandleBuilding(hands.buildItemId, hit, true, &LocalPlayer());
        app().Step();
        // The raft may already have pieces of this type, floors for one; the highest id picks out
        // the one just placed.
        BasePoolingBuilding* built = Newest(type);
        if (!built) throw std::runtime_error("nothing built for " + engine::EnumName(type));
        return *built;
    }

    // The wall's face turned to the player, and a hit on it `along` metres to the side of its middle.
    static BaseBuildTriggerCollider& FaceTowardPlayer(BasePoolingBuilding& wall) {
        const engine::Vector3 eye = View().transform().position();
        BaseBuildTriggerCollider* nearest = nullptr;
        // Faces are told apart by object name, and inactive ones are searched too. Of `Front` and
        // `Back`, the one nearer to the camera is kept, so what is hung there can be looked at.
        for (auto* face : wall.GetComponentsInChildren<BaseBuildTriggerCollider>(true)) {
            const std::string& name = face->gameObject().name();
            if (name != "Front" && name != "Back") continue;
            if (!nearest || engine::Distance(face->transform().position(), eye) <
                                engine::Distance(nearest->transform().position(), eye))
                nearest = face;
        }
        if (!nearest) throw std::runtime_error("the wall has no faces to hang on");
        return *nearest;
    }
    static engine::RaycastHit HitOnFace(const BasePoolingBuilding& wall, const BaseBuildTriggerCollider& face,
                                        float along) {
        engine::RaycastHit hit;
        const engine::Vector3 outward = face.transform().position() - wall.transform().position();
        // The normal points from the wall's origin out through the face, with the height dropped
        // so that it stays level. The face therefore has to lie to the side of that origin, or
        // there would be no direction to normalize.
        hit.normal = glm::normalize(engine::Vector3{outward.x, 0.0f, outward.z});
        // Runs along the wall's own right axis: -0.5 and 0.5 put two pieces one metre apart on the
        // same face.
        hit.point = face.transform().position() + wall.transform().right() * along;
        return hit;
    }

    // The hammer put away, which ends building; then `held` in hand when given.
    void EmptyHands(Torvane::ItemType held = Torvane::ItemType::None, const std::string& data = {}) {
        ActiveItem& active = *LocalPlayer().Inventory->activeSlot;
        // Emptied first in every case, so the hammer is gone even when nothing replaces it.
        // `ApplySlot` comes last because it has to act on the slot's new content.
        active.slotModel->ResetSlotAt(0);
        if (held != Torvane::ItemType::None)
            active.slotModel->SetSlotModelAt(0, static_cast<int32_t>(held), 100, 1, 1, data);
        active.ApplySlot();
        app().Step(2);
    }
};

TEST_F(BootedRaftMechanicsTest, AClockAndANoticeBoardHungOnAWallShowTheTimeAndTakeANewCaption) {
    BasePoolingBuilding& floor = *SaveLoadManager::Instance()->SavingData.floors->front().baseBuilding;
    BaseBuildTriggerCollider& wallSnap = booted_test::SnapFor(floor, BuildItemId::Wall);
    // The wall comes first because the clock and the board hang on it, both on the one face toward
    // the player.
    BasePoolingBuilding& wall = BuildFromWindow(BuildItemId::Wall, wallSnap, booted_test::HitOn(wallSnap));
    BaseBuildTriggerCollider& face = FaceTowardPlayer(wall);
    BasePoolingBuilding& clockPiece =
        BuildFromWindow(BuildItemId::Clocks, face, HitOnFace(wall, face, -0.5f));
    // A cast to a reference throws if the built piece is of another class, so `board` is never
    // null.
    auto& board = dynamic_cast<CallboardBaseBuilding&>(
        BuildFromWindow(BuildItemId::Callboard, face, HitOnFace(wall, face, 0.5f)));
    ASSERT_FALSE(HasFailure());
    EmptyHands();
    ASSERT_FALSE(LocalPlayer().Interactions->buildMode);

    // The hands follow the world clock as the day goes on.
    Clock& clock = *clockPiece.GetComponent<Clock>();
    const WeatherManager& weather = *WeatherManager::Instance();
    app().StepSeconds(2.0f);
    // Both sides go through `Turn`, so that -90 and 270 count as the same position of the hand.
    EXPECT_NEAR(Turn(clock.minutesArrow->localEulerAngles().z), Turn(Clock::MinutesAngle(weather.cycle)),
                0.5f);
    EXPECT_NEAR(Turn(clock.hoursArrow->localEulerAngles().z), Turn(Clock::HoursAngle(weather.cycle)), 0.5f);

    // Looking at the clock brings up the time of day, without a press.
    auto& clockUse = *clockPiece.GetComponentInChildren<ClockInteractionObject>(true);
    // The second of stepping gives the time text room to fade in; its alpha must be above zero by
    // then.
    LookAt(UseCenter(clockUse));
    app().StepSeconds(1.0f);
    EXPECT_EQ(LocalPlayer().Interactions->lastInteractionObject.get(), &clockUse)
        << "the view is on the clock";
    CycleTimeUI& time = *EnvironmentTextController::Instance()->CycleTimeUi;
    EXPECT_TRUE(time.gameObject().activeInHierarchy());
    EXPECT_GT(time.ColorTimerTextAlpha(), 0.0f);
    EXPECT_EQ(time.timerText->text(), Kestrix::Utils::MyUtils::ConvertToShortTime(weather.cycle));

    // The board's use opens the text window; the confirmed text becomes its caption.
    auto& boardUse = *board.GetComponentInChildren<CallboardInteractionObject>(true);
    LookAt(UseCenter(boardUse));
    EXPECT_EQ(LocalPlayer().Interactions->lastInteractionObject.get(), &boardUse)
        << "the view is on the board";
    PressUse();
    TextInputWindow& window = *Ui().TextInputWindow;
    ASSERT_TRUE(StepUntil([&] { return window.IsOpenWindow(); }, 200));
    // The board shares the state used for naming chests, so this is the expected state here as
    // well.
    EXPECT_EQ(State(), GameState::RenameChest);
    window.newChestNameInput->SetText("Fresh water aft");
    // Called by hand with the field's text before the button is raised, so the window has the new
    // caption when it is confirmed.
    window.OnEditInput(window.newChestNameInput->text());
    window.renameButton->onClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return !window.IsOpenWindow(); }, 50));
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_EQ(board.caption->text(), "Fresh water aft");
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedRaftMechanicsTest, AScannerOnTheDeckTakesAChargedBatteryFromTheHandAndStartsSearching) {
    using Torvane::Building::IslandScannerBaseBuilding;
    BasePoolingBuilding& floor = *SaveLoadManager::Instance()->SavingData.floors->front().baseBuilding;
    BaseBuildTriggerCollider& top = booted_test::FreeSurfaceOnTop(floor);
    auto& scanner = dynamic_cast<IslandScannerBaseBuilding&>(
        BuildFromWindow(BuildItemId::IslandScanner, top, booted_test::HitOn(top)));
    ASSERT_FALSE(HasFailure());
    // The hammer's slot now holds the battery, with its charge written into the item's data
    // string.
    EmptyHands(Torvane::ItemType::IslandScannerSupplyPower, BatteryData::Write({60, 100}));
    ASSERT_FALSE(LocalPlayer().Interactions->buildMode);
    // The starting point for the checks below: the screen is off until the battery goes in.
    EXPECT_TRUE(scanner.screenOff->activeSelf());

    auto& use = *scanner.GetComponentInChildren<IslandScannerInteractionObject>(true);
    LookAt(UseCenter(use));
    EXPECT_EQ(LocalPlayer().Interactions->lastInteractionObject.get(), &use) << "the view is on the scanner";
    EXPECT_TRUE(scanner.batteryPhantom->activeSelf()) << "the battery's preview while aiming with it";
    PressUse();
    // The battery shows up some frames after the press, so it is waited for; the scanner's state
    // and screens are only read after that.
    ASSERT_TRUE(StepUntil([&] { return scanner.battery->activeSelf(); }, 200));
    EXPECT_EQ(scanner.currentState, IslandScannerState::Activating);
    EXPECT_TRUE(scanner.screenActive->activeSelf());
    EXPECT_FALSE(scanner.screenOff->activeSelf());
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(Torvane::ItemType::IslandScannerSupplyPower), 0)
        << "the battery left the hand";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
