#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/monetization/z_LocalClock.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The saved record of the daily bonus store ("DailyBonus.json").
struct DailySaveData {
    bool firstStart = true;
    bool canUserGetGift = true;
    bool userTakenDaily = false;
    int32_t currentRewardDay = 0;
    StoredLocalDate lastGiftDateTime{};
};
DRIFTWOOD_FIELDS(DailySaveData, firstStart, canUserGetGift, userTakenDaily, currentRewardDay,
                 lastGiftDateTime)

// A gift for coming back: once per run, at least 24 hours after the last gift taken, the bonus
// window offers the current day of seven; 48 hours or more start the days over.
class z_DailyBonusManager : public Torvane::z_SavableSingleton<z_DailyBonusManager, DailySaveData> {
public:
    static constexpr int32_t kDays = 7;

    // The world play time a first run of the app must reach before the window may open.
    int32_t timeoutBeforeFirstGiftInPlaytimeSeconds = 300;

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    // Decides once per run, at `enterTime`, whether a gift is due.
    void Setup(const StoredLocalDate& enterTime);
    bool CanShowDailyWindow();
    // A guest in a room runs `onClose` at once. Otherwise, with a gift due, the bonus window opens
    // in `GiftUser` and `onClose` runs when it closes; with none due nothing runs.
    void TryOpenWindow(const std::function<void()>& onClose);
    // A taken gift: the next day, the time of the gift, written at once.
    void OnTakeBonus(bool isDoubled);
    // The bonus window's one close handler, for its ok and its cancel: the daily-bonus warning is
    // scheduled anew, then `onClose` runs.
    static void OnBonusWindowClosed(const std::function<void()>& onClose);

protected:
    std::optional<std::string> filenameOld() const override { return "Saves/DailyBonus.json"; }
    engine::Task<> InitInternal() override;

private:
    AdClock clock_;
};
