/*
 * Each press flips the flag first, so the event raised matches the new state.
 */
#include "game/guided/devtools/Tamsk_OnKeyInvoke.hpp"

#include "engine/input/Input.hpp"

void Tamsk_OnKeyInvoke::LateUpdate() {
    if (!engine::Input::GetKeyDown(key)) return;
    isActive = !isActive;
    if (isActive)
        DoOn.Raise();
    else
        DoOff.Raise();
}
