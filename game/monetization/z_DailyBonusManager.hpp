#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The saved record of the daily bonus store ("DailyBonus.json"); its members come with monetization.
struct DailyBonusData {};
DRIFTWOOD_FIELDS(DailyBonusData)

// The daily bonus store ("DailyBonus.json").
class z_DailyBonusManager : public Torvane::z_SavableSingleton<z_DailyBonusManager, DailyBonusData> {};
