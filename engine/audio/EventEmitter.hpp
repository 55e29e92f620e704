#pragma once

#include <string>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// The moments an event handler reports.
enum class EmitterGameEvent {
    None,
    ObjectStart,
    ObjectDestroy,
    TriggerEnter,
    TriggerExit,
    CollisionEnter,
    CollisionExit,
    ObjectEnable,
    ObjectDisable,
    MouseEnter,
    MouseExit,
    MouseDown,
    MouseUp,
};

// Reports its object's start, destroy, enable, disable, trigger, collision and pointer moments to
// HandleGameEvent. Trigger and collision moments count only for objects with collisionTag when
// it is set. Pointer moments come from whoever tracks the pointer over the object.
class EventHandler : public Behaviour {
public:
    std::string collisionTag{};

    void OnPointerEnter() { HandleGameEvent(EmitterGameEvent::MouseEnter); }
    void OnPointerExit() { HandleGameEvent(EmitterGameEvent::MouseExit); }
    void OnPointerDown() { HandleGameEvent(EmitterGameEvent::MouseDown); }
    void OnPointerUp() { HandleGameEvent(EmitterGameEvent::MouseUp); }

protected:
    virtual void HandleGameEvent(EmitterGameEvent gameEvent) = 0;

    void Start() override { HandleGameEvent(EmitterGameEvent::ObjectStart); }
    void OnDestroy() override { HandleGameEvent(EmitterGameEvent::ObjectDestroy); }
    void OnEnable() override { HandleGameEvent(EmitterGameEvent::ObjectEnable); }
    void OnDisable() override { HandleGameEvent(EmitterGameEvent::ObjectDisable); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    bool TagMatches(const SceneObject& other) const;
};

// Plays one event of the sound system at its object on playEvent and stops it on stopEvent.
// When the component goes, a looping event is stopped and the instance released.
class EventEmitter : public EventHandler {
public:
    std::string eventPath{};
    EmitterGameEvent playEvent = EmitterGameEvent::None;
    EmitterGameEvent stopEvent = EmitterGameEvent::None;
    bool allowFadeout = true;

    void Play();
    void Stop();
    bool isPlaying() const;
    const EventInstance& instance() const { return instance_; }

protected:
    void HandleGameEvent(EmitterGameEvent gameEvent) override;
    void OnDestroy() override;

private:
    EventInstance instance_;
};

}  // namespace engine
