#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/building/BuildItemId.hpp"

namespace Torvane::Building {

// Shows the snapping button only while a type whose preview is placed freely is being built.
class ui_SnappingButtonManager : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> snappingPositionButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBuildingItemIdChanged(Enums::BuildItemId type);
};

// Flips snapping for the type being built on the snapping toggle and shows whether it is on.
class ui_SnappingChangeButton : public engine::Behaviour {
public:
    Enums::BuildItemId buildItemId = Enums::BuildItemId::None;
    std::vector<engine::Ref<engine::ui::Image>> targetImages;
    std::string snappingEnabledSprite;
    std::string snappingDisabledSprite;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnBuildingItemIdChanged(Enums::BuildItemId type);
    void Redraw();
};

}  // namespace Torvane::Building
