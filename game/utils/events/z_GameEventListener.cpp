/*
 * Ties the subscription to enabling and disabling; `subscribed` outlives a disable, so a listener
 * that stays subscribed is not added twice.
 */
#include "game/utils/events/z_GameEventListener.hpp"

void z_GameEventListener::OnEnable() {
    if (subscribed && !unsubscribeOnDisable) return;
    subscribed = true;
    gameEvent->Subscribe(this, &z_GameEventListener::OnGameEvent);
}

void z_GameEventListener::OnDisable() {
    if (unsubscribeOnDisable && gameEvent) gameEvent->Unsubscribe(this, &z_GameEventListener::OnGameEvent);
}
