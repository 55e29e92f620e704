#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "game/world/IslandRouteListData.hpp"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

// One row of the route-list window: the route's island picture, kind and coordinates.
class RouteListInfoUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> Toggle;
    IslandRouteListData data;
    std::function<void(RouteListInfoUI&)> selected;
    engine::Ref<engine::ui::Image> islandPreview;
    std::string smallIslandSprite;
    std::string mediumIslandSprite;
    std::string bigIslandSprite;
    engine::Ref<engine::ui::Text> typeIslandText;
    engine::Ref<engine::ui::Text> latitudeText;
    engine::Ref<engine::ui::Text> longitudeText;
    engine::Ref<engine::SceneObject> frameSelectable;
    std::vector<engine::Ref<engine::ui::Image>> changedImageColor;
    engine::Color selectedColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Init(const IslandRouteListData& route, engine::ui::ToggleGroup* group,
              std::function<void(RouteListInfoUI&)> callback);
    // Bound to the toggle's change: a choice plays the click and tells the window.
    void OnChangeToggle(bool on);
    void UpdateViewAnim(bool on);
};
