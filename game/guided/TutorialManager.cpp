/*
 * Holds the tutorial's progress and the machinery around it: recipe cell locks, step windows, the
 * pause and the loaded-stage test. Progress is read and written through Record(), so the stage,
 * timer and task flags follow the save data instead of copies in the manager. Check() hands the
 * stored stage to TutorialStages, and the sequences come back through OpenTutorWindow with a
 * confirmation that starts the next step. Stage -1 means that no tutorial runs. The cell lists are
 * filled in Initialize, and the lock functions address them by index, so they have no effect on
 * lists still empty.
 */
#include "game/guided/TutorialManager.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/KeyCode.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/DynamicTaskTutorial.hpp"
#include "game/guided/TutorialStages.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/CursorManager.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// Both bounds are valid stages; EndUnknownLoadedStage accepts 1 to 23 and -1.
constexpr int32_t kFirstStage = 1;
constexpr int32_t kLastStage = 23;
constexpr float kOfferCloseDelayMin = 2.0f;
constexpr float kOfferCloseDelayMax = 4.0f;
constexpr float kOfferChance = 0.5f;
// Used as an inclusive last index, not as a count: 5 covers the six cells 0 to 5.
constexpr int32_t kCraftingCellsOfNewGame = 5;

// Cells after lastIndex keep their state, and empty entries left by FindCells are skipped.
template <class Cell>
void SetCellsUnlocked(const std::vector<engine::Ref<Cell>>& cells, int32_t lastIndex, bool unlocked) {
    // Seven cells and lastIndex 20 give 6; an empty list gives -1 and the loop does not run. The
    // size is cast before the subtraction, since an unsigned 0 - 1 would wrap.
    const int32_t last = std::min(lastIndex, static_cast<int32_t>(cells.size()) - 1);
    for (int32_t i = 0; i <= last; ++i)
        if (cells[static_cast<size_t>(i)]) cells[static_cast<size_t>(i)]->SetUnlocked(unlocked);
}

// The last slot of the window's list whose recipe gives `output`, for each listed output; a
// listed output without a slot is logged and its cell stays empty.
template <class Cell, class Output, size_t N, class OutputOf>
std::vector<engine::Ref<Cell>> FindCells(const std::vector<engine::Ref<Cell>>& slots,
                                         const std::array<Output, N>& outputs, OutputOf outputOf,
                                         const char* windowName) {
    // Sized up front so that cell i belongs to outputs[i] even when an earlier output has no slot;
    // callers rely on these fixed positions.
    std::vector<engine::Ref<Cell>> cells(N);
    for (size_t i = 0; i < N; ++i) {
        for (const engine::Ref<Cell>& slot : slots)
            if (slot && slot->receipt && outputOf(*slot->receipt) == outputs[i]) cells[i] = slot;
        if (!cells[i])
            engine::LogWarning(std::string("Tutorial: the ") + windowName + " has no recipe cell for " +
                               engine::EnumName(outputs[i]));
    }
    return cells;
}

// A missing window counts as closed, so callers can pass entries of the window list untested.
bool IsTutorialWindowOpen(const engine::Ref<SkipableTutorialWindow>& window) {
    return window && window->IsOpenWindow();
}

}  // namespace

// Looks the record up on each read, so a sequence waiting on a flag sees the value of the record
// in use now.
TutorialFlag::operator bool() const {
    return owner_->Record().*field_;
}

TutorialFlag& TutorialFlag::operator=(bool value) {
    owner_->Record().*field_ = value;
    return *this;
}

// Const, yet it yields a writable record, which is why ownRecord_ is mutable. Call it anew instead
// of keeping the reference, because the answer depends on whether a save manager exists at that
// moment.
BSITutorialData& TutorialManager::Record() const {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return ownRecord_;
    std::optional<BSITutorialData>& record = save->SavingData.tutorialData;
    if (!record) record.emplace();
    return *record;
}

void TutorialManager::Initialize() {
    FillBuildingReceipts();
    FillCraftingReceipts();
}

void TutorialManager::OnEnable() {
    GameManager::GamePauseChanged().Subscribe(this, &TutorialManager::MainMenuWindowOnOpenStateChanged);
    GameManager::GameStateChanged().Subscribe(this, &TutorialManager::GameManagerOnGameStateChanged);
    // A lambda cannot be named again to unsubscribe it, so it is registered with this manager as
    // owner and OnDisable removes it by that owner.
    SaveLoadManager::GameStartedLoaded().Subscribe([this](int32_t) { EndUnknownLoadedStage(); }, this);
}

void TutorialManager::OnDisable() {
    GameManager::GamePauseChanged().Unsubscribe(this, &TutorialManager::MainMenuWindowOnOpenStateChanged);
    GameManager::GameStateChanged().Unsubscribe(this, &TutorialManager::GameManagerOnGameStateChanged);
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
}

// Needs the cell lists from Initialize; outside creative mode the cells keep the state they have.
void TutorialManager::Start() {
    const GameManager* game = GameManager::Instance();
    if (game && game->IsCreativeMode) UnlockAllCell();
}

void TutorialManager::Update() {
    const GameManager* game = GameManager::Instance();
    // The stage timer counts time in play, so a stretch in which InGame() is false adds nothing to
    // it.
    if (IsTutor() && game && game->InGame())
        Record().tutorialStageTimer += engine::App::Current().time().deltaTime();
    // Space and Return act as the Ok button of an open step window.
    const bool confirmKey = engine::Input::GetKeyDown(engine::KeyCode::Space) ||
                            engine::Input::GetKeyDown(engine::KeyCode::Return);
    if (confirmKey && TutorialStage() != -1) ConfirmOpenStepWindows();
}

void TutorialManager::ConfirmOpenStepWindows() {
    // Indexing with a fresh size() each turn stays valid even if a confirmation changes the list.
    for (size_t i = 0; i < tutorialWindows.size(); ++i)
        if (IsTutorialWindowOpen(tutorialWindows[i])) tutorialWindows[i]->Button_Ok();
}

void TutorialManager::EndUnknownLoadedStage() {
    const int32_t stage = TutorialStage();
    // A stored 0 or 24 goes on to the error and switches the tutorial off; 1, 23 and -1 return
    // here.
    if (stage == -1 || (stage >= kFirstStage && stage <= kLastStage)) return;
    engine::LogError("Tutorial: the loaded world's stage " + std::to_string(stage) +
                     " is no stage of the tutorial; the tutorial is off");
    SetTutorialStage(-1);
}

// The comparison must come before currentTutorialStage is overwritten. With 0 recorded and stage 4
// stored, the first call gives false and a second call at stage 4 gives true, which the sequences
// use to skip windows and menus already shown. The pause handler records the stage too, so a
// Check() after a pause also counts as a repeat.
void TutorialManager::Check() {
    const int32_t stage = TutorialStage();
    isShowingLaterCurrentTutor = stage == currentTutorialStage;
    currentTutorialStage = stage;
    if (stage == -1) return;
    // Stops the routines of the previous entry, which would otherwise wait for the same event
    // beside the new ones.
    StopAllRoutines();
    TutorialStages(*this).Enter(stage);
}

void TutorialManager::NewGame() {
    ChangeStatusCraftingCells(kCraftingCellsOfNewGame, false);
    ChangeStatusBuildingCells(static_cast<int32_t>(buildingCells.size()) - 1, false);
}

// Both constants are passed as inclusive last indices: 5 opens crafting cells 0 to 5, and 1 opens
// building cells 0 and 1, the water maker and the fireplace.
void TutorialManager::Continue() {
    ChangeStatusCraftingCells(CraftingCellUnlockedCount, true);
    ChangeStatusBuildingCells(BuildingCellUnlockedCount, true);
}

// Unlike ResetTutorial, this leaves the stage timer and the task flags as they are.
void TutorialManager::TutorSkip() {
    SetTutorialStage(-1);
    tutorialBuild = BuildItemId::None;
    tutorialItem = Torvane::ItemType::None;
    Continue();
}

void TutorialManager::ResetTutorial() {
    SetTutorialStageTimer(0.0f);
    SetTutorialStage(-1);
    ResetTaskVariables();
}

void TutorialManager::OnStartNewGame_Creative() {
    ResetTutorial();
    ChangeStatusCraftingCells(kCraftingCellsOfNewGame, true);
    ChangeStatusBuildingCells(1, true);
}

// Passing false locks nothing again; the task flags, preselection and routines are reset either
// way.
void TutorialManager::SetCreateModeEnabled(bool value) {
    if (value) UnlockAllCell();
    ResetTaskVariables();
}

void TutorialManager::CompleteTutorial() {
    // Makes a repeated call harmless: the stage is -1 after the first, so the offer event is not
    // fired again for the same tutorial.
    if (!IsTutor()) return;
    if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance())
        offers->OnFiredEvent(Torvane::Shop::OfferEventType::CompleteTutorial);
    SetTutorialStage(-1);
    TutorialStages(*this).CapLevelAndRefreshRecipes();
    if (_dynamicTaskTutorial) _dynamicTaskTutorial->HideQuestWindow();
    ToggleTutorialLimitFloor(false);
}

void TutorialManager::OnOpenTutorialWindow() {
    if (CursorManager* cursor = CursorManager::Instance()) cursor->SetCursorLock(false);
    if (auto* input = Torvane::InputSystem::InputController::Instance()) input->OnOpenTutorialWindow();
}

void TutorialManager::OnCloseTutorialWindow() {
    // While another step window is open the cursor and input stay as they are. The closing window
    // must already report itself closed, or this returns early.
    if (HasOpenedTutorialWindow()) return;
    if (CursorManager* cursor = CursorManager::Instance()) cursor->RestoreCursorState();
    auto* input = Torvane::InputSystem::InputController::Instance();
    const GameManager* game = GameManager::Instance();
    // Input is set from the state the game is in now, which need not be InGame.
    if (input && game) input->OnChangeGameState(game->gameState());
}

bool TutorialManager::HasOpenedTutorialWindow() const {
    return std::any_of(tutorialWindows.begin(), tutorialWindows.end(), IsTutorialWindowOpen);
}

void TutorialManager::OpenFloorTorchTutorial() {
    if (floorTorchTutor) OpenTutorialWindow(*floorTorchTutor);
}

void TutorialManager::OpenTutorialWindow(TutorialWindow& window) {
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::DialogWindow);
    // The action captures nothing and looks the game up again on closing, so it does not depend on
    // the manager still existing. It is set before the window opens.
    window.SetCloseAction([] {
        if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::InGame);
    });
    window.OpenWindow();
}

void TutorialManager::OpenTutorWindow(int32_t index, std::function<void()> callback) {
    const bool present = index >= 0 && static_cast<size_t>(index) < tutorialWindows.size() &&
                         tutorialWindows[static_cast<size_t>(index)];
    if (!present) {
        engine::LogError("Tutorial: the scene has no step window " + std::to_string(index) +
                         "; the step goes on without it");
        // The confirmation is what starts the next sequence, so dropping it would leave the
        // tutorial stuck at this step.
        if (callback) callback();
        return;
    }
    const engine::Ref<SkipableTutorialWindow>& window = tutorialWindows[static_cast<size_t>(index)];
    if (!isOpenedPause) {
        window->OpenWindow(std::move(callback));
        return;
    }
    // There is one slot for a kept window: a second request during the same pause takes the place
    // of the first, together with its confirmation.
    windowOpenedAfterPause_ = window;
    callbackAfterPause_ = std::move(callback);
}

void TutorialManager::MainMenuWindowOnOpenStateChanged(bool paused) {
    currentTutorialStage = TutorialStage();
    isOpenedPause = paused;
    if (paused || !windowOpenedAfterPause_) return;
    // Both slots are emptied before the window opens, so a confirmation or a further pause event
    // cannot find and open the same window twice.
    const engine::Ref<SkipableTutorialWindow> window = std::exchange(windowOpenedAfterPause_, nullptr);
    std::function<void()> callback = std::exchange(callbackAfterPause_, nullptr);
    window->OpenWindow(std::move(callback));
}

void TutorialManager::GameManagerOnGameStateChanged(GameState state) {
    // Without this a pause left through the main menu would still count, and the next world's step
    // windows would be held back.
    if (state == GameState::MainMenu) isOpenedPause = false;
}

void TutorialManager::ChangeStatusCraftingCells(int32_t lastIndex, bool unlocked) {
    SetCellsUnlocked(craftingCells, lastIndex, unlocked);
}

void TutorialManager::ChangeStatusBuildingCells(int32_t lastIndex, bool unlocked) {
    SetCellsUnlocked(buildingCells, lastIndex, unlocked);
}

void TutorialManager::UnlockAllCell() {
    ChangeStatusCraftingCells(static_cast<int32_t>(craftingCells.size()) - 1, true);
    ChangeStatusBuildingCells(static_cast<int32_t>(buildingCells.size()) - 1, true);
}

// Sets the nine flags back to armed. A flag left false would let its sequence pass at once:
// Tutor_9_Cor, for example, would take the floor as already built.
void TutorialManager::ResetTaskVariables() {
    BSITutorialData& record = Record();
    // A new task flag has to be added to this list, or it keeps its old value across a reset.
    for (bool BSITutorialData::*flag :
         {&BSITutorialData::floorWaitBuilding, &BSITutorialData::watermakerWaitBuilding,
          &BSITutorialData::watermakerWaitCup, &BSITutorialData::watermakerWaitWood,
          &BSITutorialData::watermakerWaitWater, &BSITutorialData::watermakerWaitWaterDone,
          &BSITutorialData::waitWhileFirePlaceStartWork, &BSITutorialData::waitFirePlaceBuild,
          &BSITutorialData::watermakerWaitWhileDrinkWater})
        record.*flag = true;
    tutorialBuild = BuildItemId::None;
    tutorialItem = Torvane::ItemType::None;
    StopAllRoutines();
}

void TutorialManager::ShowInAppPopup() {
    const float now = engine::App::Current().time().time();
    if (showInAppAdPopupTimer > now) return;
    // Set before the draw, so an attempt that shows nothing uses up the delay as well: a call at
    // 10 seconds blocks further ones until 210.
    showInAppAdPopupTimer = now + showInAppAdPopupDelay;
    engine::Random& random = engine::App::Current().random();
    const float delay = random.Range(kOfferCloseDelayMin, kOfferCloseDelayMax);
    const float chance = random.Value();
    // A draw of 0.5 or less ends here, so about half of the attempts open the window.
    if (chance <= kOfferChance) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BuyCreativeModeWindow) ui->BuyCreativeModeWindow->OpenWindowWithHidingCloseButton(delay);
}

void TutorialManager::TestWindow() {
    TutorialStages(*this).StartRopesSequence();
}

void TutorialManager::FillBuildingReceipts() {
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without the window the old list stays; otherwise it is replaced as a whole.
    if (!ui || !ui->BuildingWindow) return;
    buildingCells = FindCells(
        ui->BuildingWindow->buildSlots, kBuildingCellTypes,
        [](const BuildSlotUI::Receipt& r) { return r.GetOutputBuildType(); }, "building window");
}

void TutorialManager::FillCraftingReceipts() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->CraftingWindow) return;
    // Positions follow kCraftingCellItems: 0 is the hammer, 1 the bucket, 2 the cup, 3 the fishing
    // rod, 4 the spear.
    craftingCells = FindCells(
        ui->CraftingWindow->craftSlots, kCraftingCellItems,
        [](const CraftSlotUI::Receipt& r) { return r.GetOutputItemType(); }, "crafting window");
}
