#pragma once

#include "game/ui/windows/RouteListWindows.hpp"

// The interface manager's empty route-list window, shown by an anchored kayak when the inventory holds no
// route page; closing it returns to play, or opens the route list when a page came meanwhile (for an ad).
class EmptyRouteChoiceWindow : public z_EmptyRouteListWindow {
protected:
    void OnClose() override;
};
