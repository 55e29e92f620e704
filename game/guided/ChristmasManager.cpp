/*
 * Runs the Christmas event: its start gift, the route pages owed for later days, the tree popup
 * and the seasonal drafts. State lives in the model record; OnAfterLoad sets its active flag from
 * the remote config, and OnBeforeSave refreshes the number of pages due. TryOpenWindow is the
 * entry to the windows and picks the start window, a page window or none. Accepting the start gift
 * leads to OnTakeGift, which unlocks customizations, gives a page and dates it. Day counts are
 * then measured from that date.
 */
#include "game/guided/ChristmasManager.hpp"

#include <chrono>

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/LocalDateTime.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/ChristmasRouteListWindow.hpp"
#include "game/guided/SeasonalDrafts.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel_t.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/LocalDateText.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/world/IslandRouteListFactory.hpp"

namespace {

using Torvane::GameState;
using Torvane::ItemType;

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

GameState CurrentState() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Without a game manager the state counts as InGame, which is then also what a closing window
    // tries to restore.
    return game ? game->gameState() : GameState::InGame;
}

void SetState(GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetGameState(state);
}

// The JSON of a new route to the Christmas island.
std::string NewChristmasRoute() {
    return engine::SerializeRecord(
        IslandRouteListFactory::GetRandomIslandRouteList(IslandRouteListData::IslandType::ChristmasIsland1));
}

// Moments of older files were written in the device culture's form.
std::optional<std::chrono::system_clock::time_point> ParseTakeDate(const std::string& text) {
    // One tick is 100 ns, so 10,000,000 ticks make a second. The cast fits the result to the
    // clock's own duration, which is not nanoseconds on every platform. Text that is not ISO 8601
    // goes to the local date parser.
    if (const auto iso = LocalDateTime::ParseIso8601(text))
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::nanoseconds(iso->ticksUtc * 100)));
    return local_date_text::Parse(text);
}

}  // namespace

void ChristmasModel::SoftReset() {
    unlockFreeCustomization = false;
    // A cleared date makes DaysSinceLastTake give 0. The learned drafts are not touched by this
    // reset.
    lastTakeRouteListDate = std::string();
    leftChristmasRouteList = 0;
    showInfoChristmasTree = false;
    startEventWindowShowed = false;
}

void ChristmasManager::OnAfterLoad() {
    ChristmasModel& record = model();
    // The remote value replaces the loaded one, and counts as off when missing. An event that is
    // off loses its progress here, so switching it on again offers a fresh start.
    record.active = RemoteConfig::GetBool("christmasEnable", false);
    if (!record.active) record.SoftReset();
}

void ChristmasManager::OnBeforeSave() {
    ChristmasModel& record = model();
    // Counted only once the start gift has been taken, as its date is what the days are measured
    // from.
    if (record.active && record.startEventWindowShowed) record.leftChristmasRouteList = DaysSinceLastTake();
}

int32_t ChristmasManager::DaysSinceLastTake() {
    const std::optional<std::string>& text = model().lastTakeRouteListDate;
    if (!text || text->empty()) return 0;
    const auto taken = ParseTakeDate(*text);
    if (!taken) {
        engine::LogError("Christmas route pages: unreadable take date \"" + *text + "\"; none due");
        return 0;
    }
    const auto elapsed = std::chrono::system_clock::now() - *taken;
    // The cast drops part days: 47 hours give 1, and 48 give 2.
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::days>(elapsed).count());
}

void ChristmasManager::MarkRouteListTaken() {
    model().lastTakeRouteListDate = LocalDateTime::Now().ToIso8601();
}

void ChristmasManager::UnlockFreeCustomizations() {
    // The flag is set even when there are no ids to grant; the routine starts only for a filled
    // list.
    model().unlockFreeCustomization = true;
    if (!unlockedCustomizationsId.empty()) StartRoutine(GrantFreeCustomizations());
}

engine::Routine ChristmasManager::GrantFreeCustomizations() {
    // Waits until the player, both customization models, the chosen sex and the loaded
    // customization data are all there, since the grants below work on that player.
    co_await engine::WaitUntil([] {
        const Player* local = Player::Instance();
        return local && local->MaleCustomizationPlayer && local->FemaleCustomizationPlayer &&
               local->SexPlayerType != ::SexPlayerType::None && local->isLoadedCustomizationData;
    });
    // The lambda's pointer does not outlive it, so the player is fetched and tested again.
    Player* local = Player::Instance();
    if (!local) co_return;
    for (const std::string& id : unlockedCustomizationsId) local->OnBuyCustomization(id);
}

void ChristmasManager::OnBuildChristmasTree() {
    if (model().showInfoChristmasTree) return;
    // Set before the popup opens, so a second tree does not show it again.
    model().showInfoChristmasTree = true;
    const GameState before = CurrentState();
    SetState(GameState::GiftUser);
    BaseUIManager* ui = BaseUIManager::Instance();
    PopupWindow* info = ui ? ui->ChristmasTreeInfoWindow.get() : nullptr;
    // Holds the earlier state by value, because the popup calls it after this method has returned.
    const auto back = [before] {
        Click();
        SetState(before);
    };
    if (info) {
        info->OpenWindow(back, {});
    } else {
        back();  // without the popup nothing could take the player out of the gift state
    }
}

void ChristmasManager::TryOpenWindow(const std::function<void()>& onClose) {
    // Holding onClose by reference is fine here, as this helper is used only before the method
    // returns. The windows are given onClose itself.
    const auto close = [&onClose] {
        if (onClose) onClose();
    };
    if (!IsActiveEvent()) {
        // Once the event is over, route pages left in the inventory are taken away.
        if (Player* local = Player::Instance(); local && local->Inventory)
            local->Inventory->RemoveChristmasRouteList();
        return close();
    }
    // In a room only the master client gets the windows; others go straight to onClose.
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) return close();
    if (CanShowStartEventWindow()) return OpenStartEventWindow(onClose);

    ChristmasModel& record = model();
    // A count of 1 or more is kept as it stands; only a lower one is worked out again from the
    // date.
    if (record.leftChristmasRouteList < 1) record.leftChristmasRouteList = DaysSinceLastTake();
    BaseUIManager* ui = BaseUIManager::Instance();
    // One page due opens the single window, while 3 open the multiple one with 3 passed in. With
    // none due, or no window to show, onClose runs at once.
    if (record.leftChristmasRouteList == 1 && ui && ui->ChristmasRouteListSingleWindow)
        return ui->ChristmasRouteListSingleWindow->OpenWindowSingleList(onClose);
    if (record.leftChristmasRouteList > 1 && ui && ui->ChristmasRouteListMultipleWindow)
        return ui->ChristmasRouteListMultipleWindow->OpenWindowMultipleList(record.leftChristmasRouteList,
                                                                            onClose);
    close();
}

void ChristmasManager::OpenStartEventWindow(const std::function<void()>& onClose) {
    BaseUIManager* ui = BaseUIManager::Instance();
    PopupWindow* start = ui ? ui->ChristmasStartEventWindow.get() : nullptr;
    // Returns before the state changes, and startEventWindowShowed stays unset because OnTakeGift
    // has not run.
    if (!start) {
        engine::LogWarning("No Christmas start window; the gift waits");
        if (onClose) onClose();
        return;
    }
    const GameState before = CurrentState();
    SetState(GameState::GiftUser);
    // The window's callbacks come later, so the manager is held by reference and tested before the
    // gift is given. The first callback takes the gift; the second only restores the state.
    const engine::Ref<ChristmasManager> self(*this);
    start->OpenWindow(
        [self, before, onClose] {
            Click();
            SetState(before);
            if (self) self->OnTakeGift();
            if (onClose) onClose();
        },
        [before, onClose] {
            Click();
            SetState(before);
            if (onClose) onClose();
        });
}

void ChristmasManager::OnTakeGift() {
    model().startEventWindowShowed = true;
    UnlockFreeCustomizations();
    GivePlayerChristmasRouteList(1);
    // Today's date starts the day count at 0, so the next page falls due after a full day.
    MarkRouteListTaken();
}

void ChristmasManager::GivePlayerChristmasRouteList(int32_t count) {
    Player* local = Player::Instance();
    if (!local || !local->Inventory || count < 1) return;
    auto& inventory = *local->Inventory;
    // GetCountLeft tells how many pages find no room: of 3 with 1 left over, 2 go into the
    // inventory and 1 is dropped on the ground.
    const int32_t left = inventory.GetCountLeft(kRoutePage, count);
    const int32_t fitted = count - left;
    // Pages are added one at a time because each carries a newly made route of its own.
    for (int32_t i = 0; i < fitted; ++i) inventory.AddItem(kRoutePage, 1, true, NewChristmasRoute());
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    if (fitted > 0 && local->IsLocal()) {
        Torvane::UI::Slots::RedrawHotbar();
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            if (const auto* definition = items ? items->GetBaseItem(kRoutePage) : nullptr)
                toasts->ShowMessage_AddItem(*definition, fitted);
        Torvane::UI::Slots::RefreshLocalPlayerRecord();
    }
    // The rest are dropped as single-item slots, each again with its own route, and the player is
    // told that the inventory is full.
    if (left < 1) return;
    const int32_t maxStack = items ? items->GetMaxStack(kRoutePage) : 1;
    if (auto* entities = Torvane::EntitiesManager::Instance())
        for (int32_t i = 0; i < left; ++i)
            entities->DropItemGround(Torvane::UI::Slots::SlotModel_t{static_cast<int32_t>(kRoutePage), 0,
                                                                     maxStack, 1, NewChristmasRoute()});
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_InventoryFull();
}

void ChristmasManager::OnNewDraftItemAdded(ItemType draft) {
    ChristmasModel& record = model();
    // Drafts learned while the event is off are not noted.
    if (!record.active) return;
    seasonal_drafts::RecordOnce(record.learnedDrafts, draft);
}

void ChristmasManager::CollectUnknownDrafts(std::vector<ItemType>& drafts) {
    // Works from the list that OnNewDraftItemAdded fills; the active flag is not consulted here.
    seasonal_drafts::AppendUnknown(model().learnedDrafts, drafts);
}
