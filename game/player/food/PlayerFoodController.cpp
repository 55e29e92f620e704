/*
 * Carries one eating at a time from a slot's cell to its result. TryEatThis asks GetEatStatus,
 * then EatThis remembers the cell and starts the hand view's animation. When that ends, the view
 * calls ClaimEatThings, which changes the statistics and consumes the item, and EatComplete
 * refreshes the slot, saves and clears the memory. The lastEating fields link these steps, so they
 * must be set before the animation begins and stay set until EatComplete. Sleep, swimming and a
 * game pause end a running animation early.
 */
#include "game/player/food/PlayerFoodController.hpp"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

using Torvane::ItemType;
using Torvane::Database::DatabaseItem;
using Torvane::UI::Slots::BaseSlotUI;
using Torvane::UI::Slots::SlotModel;

namespace {

// The hand view of an eaten item.
struct EatView {
    ItemType item;
    // Names a member of Player rather than an object, so one constant table serves each player's
    // own views.
    engine::Ref<HandFoodItem> Player::*view;
};

// EatThis stops before any effect for an item without a row, so a new food needs one here unless
// it is handled apart, as Pumpkin is. Several items may share a view. The size must match the
// rows: a larger one would leave zeroed rows with a null view pointer.
constexpr std::array<EatView, 18> kEatViews{{
    {ItemType::CookedFish, &Player::FishMeet},
    {ItemType::CookedFishSmall_2, &Player::FishMeet},
    {ItemType::CookedFishSmall_3, &Player::FishMeet},
    {ItemType::CookedFishBig_1, &Player::FishMeet},
    {ItemType::CookedBeautifulFish, &Player::FishMeet},
    {ItemType::CookedPoisonFish, &Player::FishMeet},
    {ItemType::CookedShark, &Player::SharkMeet},
    {ItemType::CupFull, &Player::cupWater},
    {ItemType::WaterBottle, &Player::bottleWater},
    {ItemType::Coconut_Open, &Player::CoconatOpen},
    {ItemType::Carrot, &Player::Carrot},
    {ItemType::Cabbage, &Player::Cabbage},
    {ItemType::CookedPotato, &Player::CoockedPotato},
    {ItemType::CannedFood, &Player::cannedFoodHand},
    {ItemType::Bandage, &Player::Bandage},
    {ItemType::CoockedCabanMeat, &Player::animalMeat},
    {ItemType::CoockedDeerMeat, &Player::animalMeat},
    {ItemType::Bread, &Player::bread},
}};

const EatView* EatViewOf(ItemType item) {
    for (const EatView& row : kEatViews)
        if (row.item == item) return &row;
    return nullptr;
}

bool Contains(const std::vector<ItemType>& list, ItemType item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void ShowToast(const char* key) {
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(engine::Localization::Current().GetText(key));
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void AddPoison(Player& player, bool add) {
    if (auto* buffs = player.GetComponentInChildren<BuffableEntity>(true)) {
        if (add)
            buffs->AddBuff(BuffType::Poison);
        else
            buffs->RemoveBuff(BuffType::Poison);
    }
}

}  // namespace

void PlayerFoodController::Awake() {
    playerOwner_ = GetComponentInParent<Player>(true);
    Player::PlayerStateChanged().Subscribe(this, &PlayerFoodController::OnPlayerStateChanged);
    Torvane::GameManager::GamePauseChanged().Subscribe(this, &PlayerFoodController::OnGamePauseChanged);
}

void PlayerFoodController::OnDestroy() {
    // Both events are reached through static calls and can outlive this component, so a
    // subscription left behind would call into a destroyed object.
    Player::PlayerStateChanged().UnsubscribeOwner(this);
    Torvane::GameManager::GamePauseChanged().UnsubscribeOwner(this);
}

PlayerFoodController::EatStatus PlayerFoodController::GetEatStatus(int32_t itemId) const {
    const DatabaseItem* database = DatabaseItem::Instance();
    if (!playerOwner_ || !playerOwner_->Stats || !database) return EatStatus::None;
    // While an animation runs the answer is None, which keeps a second eating from replacing the
    // remembered cell of the first.
    if (playerOwner_->armsAnimator && playerOwner_->armsAnimator->EatAnimNow) return EatStatus::None;
    const CharacterStats& stats = *playerOwner_->Stats;
    const auto item = static_cast<ItemType>(itemId);
    // Healing items are judged by health alone, even if they also stand in a food or water list.
    if (database->IsHealItem(item))
        return stats.currentHealth < 1.1f ? EatStatus::YesICanHeal : EatStatus::ICantHeal;
    const bool water = Contains(database->checkWaterLevel, item);
    const bool food = Contains(database->checkFoodLevel, item);
    const bool both = Contains(database->checkWaterFoodLevel, item);
    if (!water && !food && !both) return EatStatus::None;
    // An item of the combined list needs just one of its two bars below the limit: with food at
    // 1.2 and water at 0.4 it may still be eaten.
    if ((both && (stats.currentFood < 1.1f || stats.currentWater < 1.1f)) ||
        (food && stats.currentFood < 1.1f) || (water && stats.currentWater < 1.1f))
        return EatStatus::YesICanEat;
    // An item from the water list is refused as a drink; one from the food or combined list is
    // refused as food.
    return water ? EatStatus::ICantDrink : EatStatus::ICantEat;
}

bool PlayerFoodController::TryEatThis(BaseSlotUI& view) {
    return view.slotModel && TryEatThis(*view.slotModel, &view);
}

bool PlayerFoodController::TryEatThis(SlotModel& slot, BaseSlotUI* view) {
    const int32_t item = static_cast<int32_t>(slot.GetItemType());
    switch (GetEatStatus(item)) {
        case EatStatus::YesICanEat:
        case EatStatus::YesICanHeal:
            EatThis(item, slot, view);
            return true;
        case EatStatus::ICantEat:
            ShowToast("EatStatus/ICantEatNow");
            return false;
        case EatStatus::ICantDrink:
            ShowToast("EatStatus/ICantDrinkNow");
            return false;
        case EatStatus::ICantHeal:
            ShowToast("EatStatus/ICantHealNow");
            return false;
        // No toast here: the item is not edible, an eating is already running, or the player's
        // data is missing.
        case EatStatus::None:
            return false;
    }
    return false;
}

// Does not ask GetEatStatus itself, so a direct caller must have decided that the player may eat.
void PlayerFoodController::EatThis(int32_t itemId, SlotModel& cell, BaseSlotUI* view) {
    if (!playerOwner_) return;
    const auto item = static_cast<ItemType>(itemId);
    // Pumpkin has no hand view, so no animation end would claim it; it is remembered and claimed
    // in the same call.
    if (item == ItemType::Pumpkin) {
        SetLastEatItem(cell, view, item);
        ClaimEatThings();
        return;
    }
    const EatView* row = EatViewOf(item);
    if (!row) return;
    // These side effects come at the start of the eating, while the food, water and health changes
    // wait for ClaimEatThings.
    switch (item) {
        case ItemType::CookedPoisonFish:
            AddPoison(*playerOwner_, true);
            break;
        case ItemType::CookedShark:
            StatsManager::AddStat(StatisticsId::SharkMeatEated, 1);
            break;
        case ItemType::CupFull:
            if (TutorialManager* tutorial = TutorialManager::Instance())
                tutorial->watermakerWaitWhileDrinkWater = false;
            break;
        case ItemType::Bandage:
            AddPoison(*playerOwner_, false);
            break;
        default:
            break;
    }
    // Has to precede the animation, since the claim at its end works on the remembered cell.
    SetLastEatItem(cell, view, item);
    if (HandFoodItem* hand = ((*playerOwner_).*(row->view)).get()) hand->OnBeginEatAnimation();
}

void PlayerFoodController::SetLastEatItem(SlotModel& cell, BaseSlotUI* view, ItemType itemType) {
    lastEatingSlot = cell;
    lastEatingSlotView = view;
    // Keeps the item from being dragged out of the slot before it is consumed; EatComplete lifts
    // the lock.
    if (view) view->lockedDrag = true;
    lastEatType = itemType;
}

void PlayerFoodController::ClaimEatThings() {
    // EatComplete clears the cell, so a repeated claim after completion changes nothing.
    if (!lastEatingSlot || !playerOwner_ || !playerOwner_->Stats) return;
    SlotModel& cell = *lastEatingSlot;
    // Read from the cell as it is now, not from `lastEatType`.
    const ItemType item = cell.GetItemType();
    if (FoodBalance) {
        const BaseUIManager* ui = BaseUIManager::Instance();
        CharacterStatsUI* hud = ui && ui->CharacterStatsUI ? ui->CharacterStatsUI.get() : nullptr;
        FoodBalance->ChangedValueStats(item, playerOwner_->IsSitting(), *playerOwner_->Stats, hud, 1);
    }
    // A full cup is not counted down but turned into an empty one. With an active object this
    // waits for the end of the frame, and the cell stays remembered until then; an inactive one
    // does it at once.
    if (item == ItemType::CupFull) {
        if (gameObject().activeInHierarchy())
            StartRoutine(EmptyCupAtFrameEnd());
        else
            EmptyCup();
        return;
    }
    // The empty bottle goes to the local player's inventory as a new item, while the full one is
    // taken from the cell below.
    if (item == ItemType::WaterBottle)
        if (Player* local = Player::Instance(); local && local->Inventory)
            local->Inventory->GiveItemPlayer(ItemType::EmptyBottle, 1);
    // A stack of 3 becomes 2 and stays in its cell; a single item becomes 0, and EatComplete then
    // resets the cell.
    if (cell.length() > 0) cell.quantity[0] -= 1;
    EatComplete(cell.GetCount() < 1);
}

engine::Routine PlayerFoodController::EmptyCupAtFrameEnd() {
    engine::Wait frameEnd = engine::WaitForEndOfFrame();
    co_await frameEnd;
    EmptyCup();
}

// The full cup's cell holds the empty cup, worn by one drink.
void PlayerFoodController::EmptyCup() {
    // Checked again because the routine resumes later, when the eating may already have been
    // completed and the cell forgotten.
    if (!lastEatingSlot || lastEatingSlot->length() < 1) return;
    SlotModel& cell = *lastEatingSlot;
    const DatabaseItem* database = DatabaseItem::Instance();
    const int32_t wear = database ? database->GetDamageForItem(ItemType::CupFull) : 0;
    cell.propID[0] = static_cast<int32_t>(ItemType::Cup);
    // If the wear is 5, a condition of 20 leaves a cup at 15, while a condition of 5 reaches 0 and
    // the cell is reset. Without a database the wear is 0.
    cell.propCond[0] -= wear;
    EatComplete(cell.propCond[0] < 1);
}

// The order matters: the cell is reset before the slot is redrawn and the player saved, so both
// take in the consumed item.
void PlayerFoodController::EatComplete(bool resetSlot) {
    if (lastEatingSlot && resetSlot) lastEatingSlot->ResetSlotAt(0);
    const BaseUIManager* ui = BaseUIManager::Instance();
    // Without a known view the cell's place on screen is unknown, so the whole bottom panel is
    // redrawn.
    if (lastEatingSlotView)
        lastEatingSlotView->UpdateView();
    else if (ui && ui->BottomPanelWindow)
        ui->BottomPanelWindow->UpdateViewAllSlots();
    if (SaveLoadManager* save = SaveLoadManager::Instance())
        if (Player* local = Player::Instance()) save->UpdatePlayerSaveData(local->GetSaveData());
    if (eatCompleteAction) {
        // Moved out and cleared before the call, so a listener that the action registers for the
        // next eating is kept.
        const auto action = std::move(eatCompleteAction);
        eatCompleteAction = nullptr;
        action();
    }
    // Cleared after the action, which can therefore still read what was eaten. It must not start
    // another eating, whose memory would be wiped here.
    if (lastEatingSlotView) lastEatingSlotView->lockedDrag = false;
    lastEatingSlot = nullptr;
    lastEatingSlotView = nullptr;
    lastEatType = ItemType::None;
}

void PlayerFoodController::EndEatAnimImmediately() {
    ArmsAnimator* arms = playerOwner_ ? playerOwner_->armsAnimator.get() : nullptr;
    // EatEnd needs the type of the running eating, so nothing is ended when none is remembered.
    // The buttons below are hidden either way.
    if (arms && arms->EatAnimNow && lastEatType != ItemType::None) arms->EatEnd(lastEatType);
    if (const BaseUIManager* ui = BaseUIManager::Instance()) {
        SetShown(ui->buttonEat, false);
        SetShown(ui->buttonHeal, false);
    }
}

void PlayerFoodController::OnPlayerStateChanged(::PlayerState state) {
    if (!playerOwner_ || !playerOwner_->IsLocal()) return;
    if (state == ::PlayerState::Sleep || state == ::PlayerState::Swimming) {
        EndEatAnimImmediately();
        return;
    }
    // Other states leave the buttons as they are.
    if (state != ::PlayerState::Sit && state != ::PlayerState::Stay) return;
    const BaseUIManager* ui = BaseUIManager::Instance();
    const DatabaseItem* database = DatabaseItem::Instance();
    const ActiveItem* hand = playerOwner_->Inventory ? playerOwner_->Inventory->activeSlot.get() : nullptr;
    if (!ui || !database || !hand || !hand->slotModel) return;
    const ItemType held = hand->slotModel->GetItemType();
    // Standing shows the button that fits the held item and sitting hides it; an item that is
    // neither cooked food nor healing touches neither button.
    const bool shown = state == ::PlayerState::Stay;
    if (database->IsCookedFoodType(held))
        SetShown(ui->buttonEat, shown);
    else if (database->IsHealItem(held))
        SetShown(ui->buttonHeal, shown);
}

void PlayerFoodController::OnGamePauseChanged(bool paused) {
    if (paused) EndEatAnimImmediately();
}

bool PlayerFoodController::IsSuccessFishing() {
    Player* local = Player::Instance();
    const DatabaseItem* database = DatabaseItem::Instance();
    return local && local->Inventory && database &&
           local->Inventory->HasInventoryItemAny(database->rawFishes);
}

void PlayerFoodController::TakeAllFood() {
    Player* local = Player::Instance();
    const DatabaseItem* database = DatabaseItem::Instance();
    if (!local || !local->Inventory || !database) return;
    for (ItemType food : database->cookingFoods) local->Inventory->GiveItemPlayer(food, 1);
}
