#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI {

// A dot that tells something new is waiting.
class NotificationIconUI : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> notification;

    void UpdateView(bool hasNew) {
        if (notification) notification->SetActive(hasNew);
    }
};

// A number badge, hidden below 1.
class NotificationCounterUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> craftCounterText;

    void UpdateView(int32_t count);
};

}  // namespace Torvane::UI
