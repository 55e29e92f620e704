#pragma once

#include "engine/core/AppStatics.hpp"
#include "engine/core/Event.hpp"

// Raised by the editor tooling when it leaves edit mode to enter play mode.
class z_PlayModeStateChangeNotifier {
public:
    static engine::Event<>& onExitingEditMode() { return engine::AppStatic<Events>::Get().onExitingEditMode; }

private:
    struct Events {
        engine::Event<> onExitingEditMode;
    };
};
