/*
 * Maps the engine's platform to a single flag and deactivates the object when that flag is among
 * its hide flags. UpdateVisible works one way: it does not reactivate an object after the flags
 * change.
 */
#include "game/ui/layout/HideByPlatform.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

namespace Torvane::UI {

HidePlatform RunningPlatform() {
    switch (engine::App::Current().application().platform) {
        case engine::RuntimePlatform::Android:
            return HidePlatform::Android;
        case engine::RuntimePlatform::IPhonePlayer:
            return HidePlatform::Ios;
        default:
            return HidePlatform::PC;
    }
}

void HideByPlatform::UpdateVisible() {
    if (IsHiding()) gameObject().SetActive(false);
}

}  // namespace Torvane::UI
