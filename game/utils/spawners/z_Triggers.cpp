/*
 * Holds at most one object per trigger and turns its arrival, stay and departure into virtual
 * calls; a separate component measures collision impulses. Enter and stay contacts both reach
 * TryTake, so an object already inside is taken once the time-out ends.
 */
#include "game/utils/spawners/z_Triggers.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/utils/extensions/TextForm.hpp"

namespace {

float GameTime() {
    return engine::App::Current().time().time();
}

bool TagAllowed(const std::vector<std::string>& tags, const engine::SceneObject& object) {
    // An empty tag list admits every object.
    return tags.empty() || std::find(tags.begin(), tags.end(), object.tag()) != tags.end();
}

// The first `lines` lines of `text`.
std::string FirstLines(const std::string& text, size_t lines) {
    size_t end = 0;
    for (size_t i = 0; i < lines; ++i) {
        // Two lines of "a\nb\nc" give "a\nb\n"; text with fewer breaks comes back whole.
        end = text.find('\n', end);
        if (end == std::string::npos) return text;
        ++end;
    }
    return text.substr(0, end);
}

}  // namespace

void z_BaseTrigger::Awake() {
    timeoutTimer = GameTime() + startTimeout;
}

void z_BaseTrigger::TryTake(engine::Collider& other) {
    if (!enabled() || isObjectInTrigger || GameTime() < timeoutTimer) return;
    engine::SceneObject& object = other.gameObject();
    if (!TagAllowed(tags, object)) return;
    objectInTrigger = &object;
    isObjectInTrigger = true;
    OnPlayerEnter();
}

void z_BaseTrigger::OnTriggerExit(engine::Collider& other) {
    if (enabled() && isObjectInTrigger && objectInTrigger.get() == &other.gameObject()) Exit();
}

void z_BaseTrigger::Update() {
    if (!isObjectInTrigger) return;
    // The separate flag stays true when the object is destroyed, which lets this check notice the
    // loss.
    if (!objectInTrigger || !objectInTrigger->activeInHierarchy())
        Exit();
    else
        OnPlayerStay();
}

void z_BaseTrigger::Exit() {
    // The state is cleared before OnPlayerExit, so that callback no longer sees the object.
    objectInTrigger = {};
    isObjectInTrigger = false;
    timeoutTimer = GameTime() + timeout;
    OnPlayerExit();
}

void z_PhysicsImpactTrigger::Impact(const engine::Collision& collision) {
    if (!enabled() || !TagAllowed(tags, collision.gameObject())) return;
    const float m = engine::Magnitude(collision.impulse());
    lastImpulsesDebug = FirstLines(text_form::Of(m) + "\n" + lastImpulsesDebug, kDebugLines);
    // Weaker impulses are already logged above; one equal to `minImpact` raises nothing.
    if (m <= minImpact) return;
    if (disableAfterImpact) SetEnabled(false);
    onImpact.Invoke();
}
