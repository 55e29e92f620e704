#pragma once

#include "engine/core/Component.hpp"

// The player's body mover; movement comes with the player subsystem.
class FirstPersonController : public engine::Behaviour {};
