#pragma once

#include <functional>

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The saved record of the daily bonus store ("DailyBonus.json"); its members come with monetization.
struct DailyBonusData {};
DRIFTWOOD_FIELDS(DailyBonusData)

// The daily bonus store ("DailyBonus.json").
class z_DailyBonusManager : public Torvane::z_SavableSingleton<z_DailyBonusManager, DailyBonusData> {
public:
    // A guest in a room runs `onClose` at once. Offline or as the master the bonus window opens when a
    // bonus is due, `onClose` running when it closes; the bonus days come with monetization, so none
    // is due yet and nothing runs.
    void TryOpenWindow(const std::function<void()>& onClose);
    // The bonus window's one close handler, for its ok and its cancel: the daily-bonus warning is
    // scheduled anew, then `onClose` runs.
    static void OnBonusWindowClosed(const std::function<void()>& onClose);
};
