#pragma once

#include "engine/serial/RecordFields.hpp"

// A mill's state, live and saved alike.
struct MillModel {
    bool hasWheat = false;
    bool hasMeal = false;
    bool isProgress = false;  // grinding
    float timer = 0.0f;       // seconds of grinding left
};
DRIFTWOOD_FIELDS(MillModel, hasWheat, hasMeal, isProgress, timer)
