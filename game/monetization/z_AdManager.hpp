#pragma once

#include "game/utils/singletons/z_InitializedSingleton.hpp"

// The rewarded-ad manager; there are no ad networks yet, so it starts with nothing to show.
class z_AdManager : public z_InitializedSingleton<z_AdManager> {};
