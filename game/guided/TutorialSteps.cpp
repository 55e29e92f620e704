/*
 * Supplies the small steps that stages and sequences are built from: quest text, reports, cell
 * unlocks, windows, inventory questions and starting routines. Most steps look up the player, game
 * or UI singleton on each call and do nothing, or answer zero or false, when it is absent.
 * Sequences can therefore poll them without null checks of their own. Waiting happens in the
 * routines handed to Run, which the manager carries, and Window links one sequence to the next
 * through its confirmation.
 */
#include "game/guided/TutorialSteps.hpp"

#include <utility>

#include "engine/core/Object.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/DynamicTaskTutorial.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "game/weapons/Hook.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"

namespace tutorial_steps {
namespace {

// Joined with the stage name to make the text key: "Tutor12" becomes "Tutorial/questInfo/Tutor12".
constexpr const char* kQuestKeyPrefix = "Tutorial/questInfo/";

// The pointer is borrowed from the player, so callers fetch it anew for each question and do not
// keep it.
PlayerInventory* LocalInventory() {
    Player* player = Player::Instance();
    return player && player->Inventory ? player->Inventory.get() : nullptr;
}

// One template serves both the crafting and the building cells. An index out of range or an empty
// entry is ignored: with three cells, -1 and 3 do nothing.
template <class Cell>
void UnlockCell(const std::vector<engine::Ref<Cell>>& cells, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < cells.size() && cells[static_cast<size_t>(index)])
        cells[static_cast<size_t>(index)]->Unlock();
}

}  // namespace

void Quest(TutorialManager& t, const std::string& stage) {
    if (t._dynamicTaskTutorial) t._dynamicTaskTutorial->ShowQuestWindow(kQuestKeyPrefix + stage);
}

void HideQuest(TutorialManager& t) {
    if (t._dynamicTaskTutorial) t._dynamicTaskTutorial->HideQuestWindow();
}

void StartReport(TutorialReportType type) {
    ZudiDuveziviz::ReportTutorialStart(type);
}

// Reads the stage timer at the moment of the call, so it has to come before Timer0 or the measured
// time is lost.
void DoneReport(TutorialManager& t, int32_t stage, TutorialReportType type) {
    ZudiDuveziviz::ReportTutorialComplete(stage, type, t.TutorialStageTimer());
}

void Timer0(TutorialManager& t) {
    t.ResetTutorialStageTimer();
}

void Stage(TutorialManager& t, int32_t stage) {
    t.SetTutorialStage(stage);
}

void UnlockCraftCell(TutorialManager& t, int32_t index) {
    UnlockCell(t.craftingCells, index);
}

void UnlockBuildCell(TutorialManager& t, int32_t index) {
    UnlockCell(t.buildingCells, index);
}

// Both arguments are inclusive indexes: (2, 0) covers three crafting cells and one building cell.
void Cells(TutorialManager& t, int32_t lastCraft, int32_t lastBuild) {
    t.ChangeStatusCraftingCells(lastCraft, true);
    t.ChangeStatusBuildingCells(lastBuild, true);
}

void Window(TutorialManager& t, int32_t index, std::function<void(TutorialManager&)> steps) {
    // The steps are moved into the callback so that they outlive this call. The Ref is tested when
    // the callback fires, because a plain reference could dangle by then.
    t.OpenTutorWindow(index, [tutorial = engine::Ref<TutorialManager>(t), steps = std::move(steps)] {
        if (tutorial) steps(*tutorial);
    });
}

void ChangeState(Torvane::GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->ChangeState(state);
}

// The item is stored before the state changes, so it is already in place when the menu opens.
void CraftMenu(TutorialManager& t, ItemType item) {
    t.tutorialItem = item;
    ChangeState(Torvane::GameState::CraftMenu);
}

void CloseCrafting() {
    if (BaseUIManager* ui = BaseUIManager::Instance()) CloseIfPresent(ui->CraftingWindow);
}

void CloseInventory() {
    if (BaseUIManager* ui = BaseUIManager::Instance()) CloseIfPresent(ui->InventoryWindow);
}

void HotbarOn() {
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->BottomPanelWindow);
}

void BuildModeOff() {
    Player* player = Player::Instance();
    if (player && player->Interactions) player->Interactions->BuildUIOff();
}

void Exp(AddExpType action) {
    Player* player = Player::Instance();
    if (player && player->Stats) player->Stats->AddExp(action, 1);
}

// Ownership of the routine passes to the manager. The tutorial's sequences hold the manager by
// reference, so they must not outlive it.
void Run(TutorialManager& t, engine::Routine sequence) {
    t.StartRoutine(std::move(sequence));
}

// Without a player or inventory the answer is 0, which keeps a material wait going instead of
// ending it.
int32_t Count(ItemType item) {
    PlayerInventory* inventory = LocalInventory();
    return inventory ? inventory->GetCountAtInventory(item) : 0;
}

bool Holds(ItemType item) {
    PlayerInventory* inventory = LocalInventory();
    return inventory && inventory->HasInventoryItem(item);
}

bool HotbarHolds(ItemType item) {
    const PlayerInventory* inventory = LocalInventory();
    return inventory && inventory->HasItemOnHotbar(item);
}

// Either kind of hammer counts, but only on the hotbar; one elsewhere in the inventory does not.
bool HotbarHoldsHammer() {
    return HotbarHolds(ItemType::Hammer) || HotbarHolds(ItemType::HammerDurable);
}

// False also when the player or the hook is missing, so a true answer means both existed at that
// moment.
bool HookInHand() {
    const Player* player = Player::Instance();
    return player && player->hook && player->hook->inHand;
}

// Picks the quest text and the sequence together and leaves the stage number as it is.
void HammerChoice(TutorialManager& t) {
    if (HotbarHoldsHammer()) {
        Quest(t, "Tutor7_1");
        Run(t, Tutor_8_Cor(t));
    } else {
        Quest(t, "Tutor7");
        Run(t, Tutor_7_Cor(t));
    }
}

// The loop is static and runs even without an EnemyManager instance; only the resurrection needs
// one.
void WakeSharks(bool inactiveOnly) {
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->ResurrectShark();
    EnemyManager::ForEachSharkDo([inactiveOnly](Shark& shark) {
        if (inactiveOnly && shark.IsActive()) return;
        // Moved before being enabled, so the shark does not become active at its old position.
        shark.ResetPosition();
        shark.SetEnable(true);
    });
}

}  // namespace tutorial_steps
