// The sequences from the fireplace to the spear: fishing, cooking, meeting the shark.
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialStages.hpp"
#include "game/guided/TutorialSteps.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/weapons/Hook.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"

namespace tutorial_steps {
namespace {

// The meeting starts below this distance; at exactly 25 the wait goes on.
constexpr float kSharkMeetingDistance = 25.0f;
constexpr float kCameraTurnSpeed = 3.0f;

void ToFishingStage(TutorialManager& t) {
    Window(t, 22, [](TutorialManager& m) {
        CloseInventory();
        Quest(m, "Tutor20");
        Run(m, Tutor_20_Cor(m));
    });
}

// Shared by the direct path in RodOnHotbarTest and the wait in Tutor_19_Cor, so both leave the
// same report and stage 20 behind.
void RodOnHotbarDone(TutorialManager& t) {
    HideQuest(t);
    DoneReport(t, 19, TutorialReportType::FishingRodOnHotbar);
    Timer0(t);
    Stage(t, 20);
}

// True means keep waiting. Time outside play counts as far away, so the meeting does not begin
// behind a menu even with the shark at 10 units.
bool SharkFarOrPaused(const Shark* shark) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const Player* player = Player::Instance();
    if (!game || !game->InGame() || !player || !shark) return true;
    return engine::Distance(shark->transform().position(), player->transform().position()) >=
           kSharkMeetingDistance;
}

// Clears the view before the camera turn; windows that are absent are passed over.
void CloseWindowsForShark() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    CloseIfPresent(ui->InventoryWindow);
    CloseIfPresent(ui->ChestInventoryWindow);
    CloseIfPresent(ui->BuildingWindow);
    CloseIfPresent(ui->CraftingWindow);
    CloseIfPresent(ui->ColorBrushWindow);
}

// Acts when the active slot holds a hook with rope, plain or durable; with another item in hand
// the hook is left as it is.
void RecallHookOnRope() {
    Player* player = Player::Instance();
    if (!player || !player->hook || !player->Inventory || !player->Inventory->activeSlot) return;
    const auto& cell = player->Inventory->activeSlot->slotModel;
    if (!cell ||
        !(cell->IsItemType(ItemType::HookWithRope) || cell->IsItemType(ItemType::HookWithRopeDurable)))
        return;
    player->hook->UnParent();
    player->hook->PickupHook(false);
}

void ShowCrosshair(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->crosshairPlayer) ui->crosshairPlayer->SetActive(shown);
}

// The end of the tutorial, once the spear's window is confirmed.
void EndTutorial(TutorialManager& t) {
    // Set first, so IsTutor() is already false while the level and recipes are refreshed, the same
    // order as in CompleteTutorial.
    Stage(t, -1);
    CloseCrafting();
    TutorialStages(t).CapLevelAndRefreshRecipes();
    EnemyManager::ForEachSharkDo([](Shark& shark) { shark.ImitateSharkAttack(); });
}

}  // namespace

// Decides whether the hotbar step is needed. Without the rod there, Tutor_19_Cor waits for it;
// with it, the step counts as done at once. showWindow false leaves out window 22 and starts the
// fishing quest directly.
void RodOnHotbarTest(TutorialManager& t, bool showWindow) {
    if (!HotbarHolds(ItemType::FishingRod)) {
        Run(t, Tutor_19_Cor(t));
        HideQuest(t);
        return;
    }
    RodOnHotbarDone(t);
    if (showWindow) {
        ToFishingStage(t);
        return;
    }
    CloseInventory();
    Quest(t, "Tutor20");
    Run(t, Tutor_20_Cor(t));
}

engine::Routine Tutor_17_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::FireplaceBuilded);
    co_await engine::WaitWhile([m = &t] { return static_cast<bool>(m->waitFirePlaceBuild); });
    HideQuest(t);
    DoneReport(t, 17, TutorialReportType::FireplaceBuilded);
    Timer0(t);
    Stage(t, 18);
    // Cell 3 is the fishing rod, which Tutor_18_Cor waits for, so it must be open before that
    // sequence can finish.
    UnlockCraftCell(t, 3);
    Window(t, 20, [](TutorialManager& m) {
        BuildModeOff();
        Quest(m, "Tutor18");
        Run(m, Tutor_18_Cor(m));
    });
}

engine::Routine Tutor_18_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::FishingRodCrafted);
    // Having the rod is enough here; its place on the hotbar is tested afterwards by
    // RodOnHotbarTest.
    co_await engine::WaitUntil([] { return Holds(ItemType::FishingRod); });
    HideQuest(t);
    DoneReport(t, 18, TutorialReportType::FishingRodCrafted);
    Timer0(t);
    Stage(t, 19);
    Window(t, 21, [](TutorialManager& m) {
        CloseCrafting();
        RodOnHotbarTest(m, true);
    });
}

engine::Routine Tutor_19_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::FishingRodOnHotbar);
    // The inventory is opened on the first showing; when the stage is entered again the player
    // stays in the current state.
    if (!t.isShowingLaterCurrentTutor) ChangeState(Torvane::GameState::InventoryMenu);
    co_await engine::WaitUntil([] { return HotbarHolds(ItemType::FishingRod); });
    RodOnHotbarDone(t);
    ToFishingStage(t);
}

engine::Routine Tutor_20_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::FishCaptured);
    // This wait asks the food controller directly and uses no flag of the tutorial record, so
    // ResetTaskVariables does not arm it.
    co_await engine::WaitUntil([] { return PlayerFoodController::IsSuccessFishing(); });
    HideQuest(t);
    DoneReport(t, 20, TutorialReportType::FishCaptured);
    Timer0(t);
    Stage(t, 21);
    Window(t, 23, [](TutorialManager& m) {
        Quest(m, "Tutor21");
        Run(m, Tutor_21_Cor(m));
    });
}

engine::Routine Tutor_21_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::FishFryed);
    co_await engine::WaitWhile([m = &t] { return static_cast<bool>(m->waitWhileFirePlaceStartWork); });
    DoneReport(t, 21, TutorialReportType::FishFryed);
    Timer0(t);
    HideQuest(t);
    // The stage stays 21 until this window is confirmed. The fireplace flag is already clear, so a
    // restarted sequence would pass its wait and come straight back to this window.
    Window(t, 24, [](TutorialManager& m) {
        Stage(m, 22);
        // Comes before the meeting starts, because SharkMeeting_Cor picks its shark as soon as it
        // runs.
        if (EnemyManager* enemies = EnemyManager::Instance()) enemies->ResurrectShark();
        EnemyManager::ForEachSharkDo([](Shark& shark) { shark.SetEnable(true); });
        m.ToggleTutorialLimitFloor(false);
        Run(m, SharkMeeting_Cor(m));
    });
}

// Waits until a shark is near, clears the screen, then turns the camera towards it until window 25
// is confirmed, and finally moves on to the spear stage.
engine::Routine SharkMeeting_Cor(TutorialManager& t) {
    StartReport(TutorialReportType::SharkMeeted);
    WakeSharks(false);
    const EnemyManager* enemies = EnemyManager::Instance();
    const engine::Ref<Shark> followShark(enemies ? enemies->GetRandomShark() : nullptr);
    // Without a shark both the wait and the camera turn are left out, and the tutorial still
    // reaches stage 23.
    if (followShark) {
        while (SharkFarOrPaused(followShark.get())) co_await engine::WaitForEndOfFrame();
    }
    CloseWindowsForShark();
    HotbarOn();
    RecallHookOnRope();
    // Set before the window opens, so a window missing from the scene still ends the turn.
    t.sharkMeetUp = true;
    // Clearing the mark is what ends the camera loop below.
    Window(t, 25, [](TutorialManager& m) { m.sharkMeetUp = false; });
    ShowCrosshair(false);
    if (followShark) {
        while (t.sharkMeetUp && followShark) {
            co_await engine::WaitForEndOfFrame();
            engine::Camera* camera = engine::Camera::main();
            // The shark is tested again because a frame has passed since the loop's own test;
            // without it the next lines would read the position of a missing object.
            if (!camera || !followShark) break;
            engine::Transform& playerCamera = camera->transform();
            const engine::Vector3 toShark = followShark->transform().position() - playerCamera.position();
            // Scaled by frame time, so the turn does not depend on the frame rate: a frame of 0.02
            // seconds allows a step of 0.06.
            const float step = kCameraTurnSpeed * engine::App::Current().time().deltaTime();
            const engine::Vector3 forward = engine::MoveTowards(playerCamera.forward(), toShark, step);
            // A zero vector has no direction to look along, so the camera keeps its rotation for
            // that frame.
            if (engine::SqrMagnitude(forward) > 0.0f) playerCamera.SetRotation(engine::LookRotation(forward));
        }
    }
    // Reached by the loop's normal end and by its break, so the crosshair comes back either way.
    ShowCrosshair(true);
    DoneReport(t, 22, TutorialReportType::SharkMeeted);
    Timer0(t);
    Stage(t, 23);
    Quest(t, "Tutor23");
    // Cell 4 is the spear, the item Tutor_23_Cor waits for.
    UnlockCraftCell(t, 4);
    Run(t, Tutor_23_Cor(t));
}

engine::Routine Tutor_23_Cor(TutorialManager& t) {
    co_await engine::WaitUntil([] { return Holds(ItemType::Spear); });
    HideQuest(t);
    // EndTutorial runs on confirmation, so the stage stays 23 while the window is open. The floor
    // limiters below are switched off without waiting for it.
    Window(t, 26, EndTutorial);
    t.ToggleTutorialLimitFloor(false);
}

}  // namespace tutorial_steps
