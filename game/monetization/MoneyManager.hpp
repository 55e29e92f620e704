#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The saved record of the currency store ("Money.json"); its members come with monetization.
struct MoneyData {};
DRIFTWOOD_FIELDS(MoneyData)

// The currency store ("Money.json").
class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, MoneyData> {};
