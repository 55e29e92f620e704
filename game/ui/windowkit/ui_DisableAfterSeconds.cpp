/*
 * Each enabling cancels the pending call before scheduling a new one, so an older countdown cannot
 * cut the new one short.
 */
#include "game/ui/windowkit/ui_DisableAfterSeconds.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tween/DelayedCalls.hpp"

void ui_DisableAfterSeconds::OnEnable() {
    engine::CancelInvoke(*this);
    engine::Invoke(
        *this, "Disable", [this] { Disable(); }, delay);
}

void ui_DisableAfterSeconds::Disable() {
    gameObject().SetActive(false);
}
