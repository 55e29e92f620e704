#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"

// What the rate-us prompt remembers across runs.
struct RateUsData {
    // Rated, or asked too often: no more prompts, and play time stops counting.
    bool rated = false;
    // Seconds of play counted while not rated.
    float totalTimePlayed = 0.0f;
    // The earliest play time of the next prompt.
    float nextShowPopup = 1200.0f;
    bool playerReachedLevel = false;
    int32_t timesOpened = 0;
};

DRIFTWOOD_FIELDS(RateUsData, rated, totalTimePlayed, nextShowPopup, playerReachedLevel, timesOpened)
