/*
 * Turns the moments of an object into calls that play or stop one sound event. The handler filters
 * trigger and collision moments by tag and passes them to HandleGameEvent, where the emitter
 * compares them with its two chosen moments. The emitter creates its instance on the first Play
 * and reuses it afterwards.
 */
#include "engine/audio/EventEmitter.hpp"

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"

namespace engine {

bool EventHandler::TagMatches(const SceneObject& other) const {
    return collisionTag.empty() || other.CompareTag(collisionTag);
}

void EventHandler::OnTriggerEnter(Collider& other) {
    if (TagMatches(other.gameObject())) HandleGameEvent(EmitterGameEvent::TriggerEnter);
}

void EventHandler::OnTriggerExit(Collider& other) {
    if (TagMatches(other.gameObject())) HandleGameEvent(EmitterGameEvent::TriggerExit);
}

void EventHandler::OnCollisionEnter(const Collision& collision) {
    if (TagMatches(collision.gameObject())) HandleGameEvent(EmitterGameEvent::CollisionEnter);
}

void EventHandler::OnCollisionExit(const Collision& collision) {
    if (TagMatches(collision.gameObject())) HandleGameEvent(EmitterGameEvent::CollisionExit);
}

void EventEmitter::Play() {
    if (eventPath.empty()) return;
    if (!instance_.isValid()) {
        instance_ = SoundSystem::Get().CreateInstance(eventPath);
        if (!instance_.isValid()) return;
        if (instance_.description().is3D()) instance_.AttachTo(transform());
    }
    instance_.Start();
}

void EventEmitter::Stop() {
    instance_.Stop(allowFadeout ? StopMode::AllowFadeout : StopMode::Immediate);
}

bool EventEmitter::isPlaying() const {
    return instance_.playbackState() != PlaybackState::Stopped;
}

void EventEmitter::HandleGameEvent(EmitterGameEvent gameEvent) {
    // None is the default of both playEvent and stopEvent, so without this return it would match
    // an emitter that has no moment chosen.
    if (gameEvent == EmitterGameEvent::None) return;
    if (gameEvent == playEvent) Play();
    if (gameEvent == stopEvent) Stop();
}

void EventEmitter::OnDestroy() {
    // The base call comes first because it reports ObjectDestroy, which may itself start the
    // event. A one-shot is then released without a stop, so it can play to its end.
    EventHandler::OnDestroy();
    if (!instance_.description().isOneShot()) Stop();
    instance_.Release();
}

}  // namespace engine
