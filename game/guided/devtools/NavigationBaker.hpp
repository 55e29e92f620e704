#pragma once

#include "engine/core/Component.hpp"

// Placed on test scenes' navigation objects; it does nothing.
class NavigationBaker : public engine::Behaviour {};
