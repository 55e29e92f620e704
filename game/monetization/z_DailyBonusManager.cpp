/*
 * Decides whether the daily gift is due, shows its window and records the taking. Setup runs at
 * initialisation and sets the flags of the saved record from the hours since the last gift.
 * CanShowDailyWindow reads those flags, TryOpenWindow opens the window for the current day, and
 * OnTakeBonus stores the time from which a later Setup measures.
 */
#include "game/monetization/z_DailyBonusManager.hpp"

#include "game/core/GameManager.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/monetization/MonetizationWindows.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

constexpr double kHoursBetweenGifts = 24.0;
constexpr double kHoursToStartOver = 48.0;

}  // namespace

engine::Task<> z_DailyBonusManager::InitInternal() {
    Setup(clock_.NowDate());
    co_return;
}

void z_DailyBonusManager::Setup(const StoredLocalDate& enterTime) {
    DailySaveData& record = model();
    // The first run gives no gift. A fresh record still holds the earliest moment as its last
    // gift, so the next run counts far more than 48 hours and offers day 0.
    if (record.firstStart) {
        record.currentRewardDay = 0;
        record.canUserGetGift = false;
        record.firstStart = false;
        return;
    }
    // OnTakeBonus increments without wrapping, so the record holds 7 after the last day's gift;
    // this turns it back to 0 before the day is used.
    if (record.currentRewardDay >= kDays || record.currentRewardDay < 0) record.currentRewardDay = 0;
    const double hours = enterTime.HoursSince(record.lastGiftDateTime);
    // At 23.9 hours nothing is due, at 24 the current day is offered, at 48 day 0. A clock set
    // back gives negative hours and also lands here.
    if (hours < kHoursBetweenGifts) {
        record.canUserGetGift = false;
    } else {
        if (hours >= kHoursToStartOver) record.currentRewardDay = 0;
        record.canUserGetGift = true;
    }
    record.userTakenDaily = false;
}

bool z_DailyBonusManager::CanShowDailyWindow() {
    ZudiDuveziviz* analytics = ZudiDuveziviz::Instance();
    const SaveLoadManager* save = SaveLoadManager::Instance();
    const float played = save ? save->GetTimePlayed() : 0.0f;
    // Only the app's first start waits for play time. Without a save manager the time counts as 0,
    // so the gift is held back.
    if (analytics && analytics->IsFirstStartApp() &&
        played < static_cast<float>(timeoutBeforeFirstGiftInPlaytimeSeconds))
        return false;
    return model().canUserGetGift && !model().userTakenDaily;
}

void z_DailyBonusManager::TryOpenWindow(const std::function<void()>& onClose) {
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) {
        if (onClose) onClose();
        return;
    }
    if (!CanShowDailyWindow()) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!ui || !ui->DailyBonusWindow || !game) {
        engine::LogError("The daily bonus is due but there is no bonus window to show it");
        return;
    }
    const Torvane::GameState previous = game->gameState();
    game->SetGameState(Torvane::GameState::GiftUser);
    // The handler outlives this call, so it copies the earlier state and `onClose`, and looks the
    // game manager up again in case it is gone by then.
    const auto close = [previous, onClose] {
        Torvane::UI::Slots::PlayUiClick();
        if (Torvane::GameManager* current = Torvane::GameManager::Instance()) current->SetGameState(previous);
        OnBonusWindowClosed(onClose);
    };
    ui->DailyBonusWindow->OpenWindow(model().currentRewardDay, close, close);
}

void z_DailyBonusManager::OnTakeBonus(bool isDoubled) {
    DailySaveData& record = model();
    // The reward needs the day being taken, so it is given before the increment below.
    ZudiDuveziviz::OnTakeRewardDaily(record.currentRewardDay, isDoubled ? 2 : 1);
    record.canUserGetGift = false;
    record.userTakenDaily = true;
    ++record.currentRewardDay;
    record.lastGiftDateTime = clock_.NowDate();
    Save();
}

void z_DailyBonusManager::OnBonusWindowClosed(const std::function<void()>& onClose) {
    if (onClose) onClose();
    if (Torvane::NotificationManager* notifications = Torvane::NotificationManager::Instance())
        notifications->OnDailyBonusTaken();
}
