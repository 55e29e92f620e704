#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/core/GameState.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/TutorialReportType.hpp"
#include "game/saveload/BSITutorialData.hpp"
#include "game/ui/guided/TutorialWindows.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::UI::Slots {
class CraftSlotUI;
class BuildSlotUI;
}  // namespace Torvane::UI::Slots
class TutorialManager;
class DynamicTaskTutorial;

// One task flag of the tutorial record, read and written through the manager's record. Armed
// (true) while the tutorial still waits for its event.
class TutorialFlag {
public:
    TutorialFlag(const TutorialManager& owner, bool BSITutorialData::*field)
        : owner_(&owner), field_(field) {}
    TutorialFlag(const TutorialFlag&) = delete;
    TutorialFlag& operator=(const TutorialFlag&) = delete;

    operator bool() const;
    TutorialFlag& operator=(bool value);

private:
    const TutorialManager* owner_;
    bool BSITutorialData::*field_;
};

// The staged tutorial of a new survival world. Its stage, stage timer and task flags live in the
// loaded world's tutorial record; it re-enters the current stage whenever play begins or resumes,
// shows the step windows and quest texts, locks and unlocks the tutorial's recipe cells and switches
// the floors' edge limiters.
class TutorialManager : public Kestrix::Utils::SimpleSingleton<TutorialManager> {
public:
    using CraftSlotUI = Torvane::UI::Slots::CraftSlotUI;
    using BuildSlotUI = Torvane::UI::Slots::BuildSlotUI;
    using BuildItemId = Torvane::Building::Enums::BuildItemId;

    static constexpr int32_t CraftingCellUnlockedCount = 5;
    static constexpr int32_t BuildingCellUnlockedCount = 1;
    static constexpr float showInAppAdPopupDelay = 200.0f;
    static constexpr float kDefaultDelay = 0.5f;
    // The recipe outputs of the tutorial's crafting and building cells, by cell index.
    static constexpr std::array<Torvane::ItemType, 7> kCraftingCellItems{
        Torvane::ItemType::Hammer,      Torvane::ItemType::Bucket, Torvane::ItemType::Cup,
        Torvane::ItemType::FishingRod,  Torvane::ItemType::Spear,  Torvane::ItemType::Axe,
        Torvane::ItemType::Coconut_Open};
    static constexpr std::array<BuildItemId, 16> kBuildingCellTypes{
        BuildItemId::Watermaker, BuildItemId::Fireplace,  BuildItemId::Wall,      BuildItemId::Window,
        BuildItemId::Door,       BuildItemId::Ceil,       BuildItemId::Stairs,    BuildItemId::Column,
        BuildItemId::Spikes,     BuildItemId::PalmBox,    BuildItemId::TorchWall, BuildItemId::ResourceNet,
        BuildItemId::Chest,      BuildItemId::TorchFloor, BuildItemId::Bed,       BuildItemId::Table};

    // The task flags of the record.
    TutorialFlag floorWaitBuilding{*this, &BSITutorialData::floorWaitBuilding};
    TutorialFlag watermakerWaitBuilding{*this, &BSITutorialData::watermakerWaitBuilding};
    TutorialFlag watermakerWaitCup{*this, &BSITutorialData::watermakerWaitCup};
    TutorialFlag watermakerWaitWood{*this, &BSITutorialData::watermakerWaitWood};
    TutorialFlag watermakerWaitWater{*this, &BSITutorialData::watermakerWaitWater};
    TutorialFlag watermakerWaitWaterDone{*this, &BSITutorialData::watermakerWaitWaterDone};
    TutorialFlag waitWhileFirePlaceStartWork{*this, &BSITutorialData::waitWhileFirePlaceStartWork};
    TutorialFlag waitFirePlaceBuild{*this, &BSITutorialData::waitFirePlaceBuild};
    TutorialFlag watermakerWaitWhileDrinkWater{*this, &BSITutorialData::watermakerWaitWhileDrinkWater};

    // What the recipe windows preselect while the tutorial runs; None for no preference.
    Torvane::ItemType tutorialItem = Torvane::ItemType::None;
    BuildItemId tutorialBuild = BuildItemId::None;
    // The help window of a torch used without fuel.
    engine::Ref<TutorialWindow> floorTorchTutor;
    // The numbered step windows.
    std::vector<engine::Ref<SkipableTutorialWindow>> tutorialWindows;
    engine::Ref<DynamicTaskTutorial> _dynamicTaskTutorial;
    std::vector<engine::Ref<BuildSlotUI>> buildingCells;
    std::vector<engine::Ref<CraftSlotUI>> craftingCells;
    bool sharkMeetUp = false;  // the shark-meeting camera turn runs
    bool limitFloor = false;   // the floors' edge limiters were last switched on
    bool isOpenedPause = false;
    int32_t currentTutorialStage = 0;
    bool isShowingLaterCurrentTutor = false;
    float showInAppAdPopupTimer = 0.0f;

    // A step the tutorial waits for happened: its flag is cleared (nothing without a tutorial).
    static void StepDone(TutorialFlag TutorialManager::*step) {
        if (TutorialManager* tutorial = Instance()) tutorial->*step = false;
    }

    // The loaded world's record, made when missing; the manager's own while no save manager exists.
    BSITutorialData& Record() const;
    int32_t TutorialStage() const { return Record().tutorialStage; }
    void SetTutorialStage(int32_t stage) { Record().tutorialStage = stage; }
    float TutorialStageTimer() const { return Record().tutorialStageTimer; }
    void SetTutorialStageTimer(float seconds) { Record().tutorialStageTimer = seconds; }
    bool IsTutor() const { return TutorialStage() != -1; }

    // Enters or re-enters the current stage.
    void Check();
    // Locks crafting cells 0 to 5 and every building cell.
    void NewGame();
    // Unlocks the crafting and building cells a finished tutorial leaves open.
    void Continue();
    // Ends the tutorial where it is; running sequences go on.
    void TutorSkip();
    void ResetTutorial();
    void OnStartNewGame_Creative();
    void SetCreateModeEnabled(bool value);
    // Switches every floor's edge limiters at the end of this frame; nothing on an island.
    void ToggleTutorialLimitFloor(bool active);
    // Tests the edge limits of every saved floor, then of every saved triangle floor, against
    // their neighbours.
    void UpdateTutorialLimiters();
    // Ends a running tutorial for online play.
    void CompleteTutorial();
    void OnOpenTutorialWindow();
    void OnCloseTutorialWindow();
    bool HasOpenedTutorialWindow() const;
    void OpenFloorTorchTutorial();
    // The game waits in a dialog while the window is open and plays on once it closes.
    static void OpenTutorialWindow(TutorialWindow& window);

    // Opens step window `index` with its confirmation, or keeps it for the end of the pause. A
    // missing window is logged and its confirmation runs at once.
    void OpenTutorWindow(int32_t index, std::function<void()> callback);
    void ChangeStatusCraftingCells(int32_t lastIndex, bool unlocked);
    void ChangeStatusBuildingCells(int32_t lastIndex, bool unlocked);
    void UnlockAllCell();
    void ResetTaskVariables();
    // The creative-mode offer, at most once per delay.
    void ShowInAppPopup();
    void ResetTutorialStageTimer() { SetTutorialStageTimer(0.0f); }
    void TestWindow();
    void FillBuildingReceipts();
    void FillCraftingReceipts();

    // The pause and state handlers.
    void MainMenuWindowOnOpenStateChanged(bool paused);
    void GameManagerOnGameStateChanged(Torvane::GameState state);

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    friend class TutorialStages;

    engine::Routine ToggleTutorialLimitFloorCor(bool active);
    void ConfirmOpenStepWindows();
    // A loaded world's stage that is no stage of the tutorial is logged and ends the tutorial.
    void EndUnknownLoadedStage();

    mutable BSITutorialData ownRecord_;
    engine::Ref<SkipableTutorialWindow> windowOpenedAfterPause_;
    std::function<void()> callbackAfterPause_;
};
