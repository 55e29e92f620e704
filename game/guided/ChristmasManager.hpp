#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The Christmas event's saved model; its members come with the event.
struct ChristmasModel {};
DRIFTWOOD_FIELDS(ChristmasModel)

// The Christmas event store ("Christmas.json").
class ChristmasManager : public Torvane::z_SavableSingleton<ChristmasManager, ChristmasModel> {};
