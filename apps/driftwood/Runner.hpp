#pragma once

#include "Options.hpp"

namespace driftwood {

// Boots the game with the given options, runs it to its frame limit, a stop signal or a quit,
// quits cleanly and returns the process exit code.
int RunGame(const Options& options);

}  // namespace driftwood
