#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/ui/windows/RouteListInfoUI.hpp"
#include "game/ui/windows/RouteListWindows.hpp"

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui
namespace Torvane::Building {
class KayakBaseBuilding;
}

class BaseUIManager;

// The route choice among the route pages of the local inventory, opened by an anchored kayak: the
// interface manager's route-list window.
class RouteChoiceWindow : public ChooseRouteListWindow {
public:
    // The interface manager's route-list window; null when it has none of this kind.
    static RouteChoiceWindow* Of(BaseUIManager* ui);

    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    engine::Ref<engine::ui::Button> travelButton;
    // The name of the row template.
    std::string routeListTemplate;
    engine::Ref<engine::ui::RectTransform> listContainer;
    engine::Ref<RouteListInfoUI> currentRouteList;
    std::vector<engine::Ref<RouteListInfoUI>> listRoutes;
    engine::Ref<Torvane::Building::KayakBaseBuilding> selectedKayak;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    int32_t selectedSlot = 0;

    void SetSelectedKayak(Torvane::Building::KayakBaseBuilding& kayak);
    void Button_Travel();
    void Button_Close();
    void OnSelectRoute(RouteListInfoUI& row);
    // Highlights the row at the index and gives it the focus; the others lose the highlight.
    void ClickSlotAction(int32_t index);

protected:
    void OnOpen() override;
    // Only the window's own close: its close button sets the state.
    void OnClose() override { WindowPopup::OnClose(); }
    void Update() override;

private:
    void BuildList();
    engine::Routine HighlightFirstRow();
};
