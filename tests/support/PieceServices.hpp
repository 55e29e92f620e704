#pragma once

#include "game/building/EntitiesManager.hpp"

namespace engine {
class App;
}

namespace testing_support {

// The building content (utilities, pools with their templates, piece templates) registered in the
// app, the pool filled and the entities manager set up over it.
Torvane::EntitiesManager& MakePieceServices(engine::App& app);

}  // namespace testing_support
