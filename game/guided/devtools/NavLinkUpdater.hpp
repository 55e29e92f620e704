#pragma once

#include "engine/core/Component.hpp"

// Placed on test scenes' navigation links; it does nothing.
class NavLinkUpdater : public engine::Behaviour {};
