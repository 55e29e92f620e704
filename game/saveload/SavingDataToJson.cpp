// The world document's JSON form, compiled here once (see DRIFTWOOD_EXTERN_RECORD_JSON).
#include "engine/serial/Record.hpp"
#include "game/saveload/SavingData.hpp"

DRIFTWOOD_RECORD_TO_JSON(SavingData)
