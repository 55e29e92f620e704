#pragma once

#include "engine/core/Component.hpp"

namespace tasks_testing {

// A behaviour that does nothing itself, for routines to run on.
class Host : public engine::Behaviour {};

}  // namespace tasks_testing
