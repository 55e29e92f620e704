#pragma once

#include "engine/core/Component.hpp"

namespace extensions_testing {

// A behaviour that does nothing itself, to be found or added by type.
class Marker : public engine::Behaviour {};

}  // namespace extensions_testing
