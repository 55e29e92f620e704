#pragma once

#include "engine/core/Component.hpp"

// A quest trigger; no quest waits for one yet.
class z_BaseQuestTrigger : public engine::Behaviour {};
