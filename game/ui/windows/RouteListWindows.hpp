#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The route choice from the route lists in the inventory; closing it returns to play.
class ChooseRouteListWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};

// The route choice without a route list; closing it returns to play.
class z_EmptyRouteListWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};

// The readiness check of the room's players before a trip.
class ReadinessCheck : public WindowPopup {};
