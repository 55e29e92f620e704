// The world document read from JSON, compiled here once (see DRIFTWOOD_EXTERN_RECORD_JSON).
#include "engine/serial/Record.hpp"
#include "game/saveload/SavingData.hpp"

DRIFTWOOD_RECORD_READ_JSON(SavingData)
