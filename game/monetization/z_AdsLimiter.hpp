#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The saved record of the rewarded-ad limits store; its members come with monetization.
struct AdsLimiterData {};
DRIFTWOOD_FIELDS(AdsLimiterData)

// The rewarded-ad limits store.
class z_AdsLimiter : public Torvane::z_SavableSingleton<z_AdsLimiter, AdsLimiterData> {};
