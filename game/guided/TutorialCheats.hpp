#pragma once

#include "engine/core/Component.hpp"

// A placeholder for the tutorial's developer shortcuts; it has no behaviour of its own.
class TutorialCheats : public engine::Behaviour {};
