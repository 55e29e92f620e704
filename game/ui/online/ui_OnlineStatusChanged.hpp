#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/ui/online/OnlineFlag.hpp"

// Follows the backend client's online flag: controls and groups are interactable only online, and
// two lists of objects show only online or only offline.
class ui_OnlineStatusChanged : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Selectable>> interactables;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasGroups;
    std::vector<engine::Ref<engine::SceneObject>> gameObjectToEnable;
    std::vector<engine::Ref<engine::SceneObject>> gameObjectToDisable;

    void OnIsOnlineChanged(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    OnlineFlag::Subscription subscription_;
};
