#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameMoment.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class SceneObject;
class Transform;
class Collider;
class Collision;
class App;

// Base of everything attached to a scene object. The engine calls the moments below; a moment
// that throws is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Enabled flag; only behaviours expose the setter.
    bool enabled() const { return enabled_; }
    // Enabled and on an object active in the hierarchy, with its enable moment run.
    bool isActiveAndEnabled() const { return enabledNotified_; }

protected:
    Component() = default;
    void SetEnabledFlag(bool enabled);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty per-frame moments note that they ran, and the component then leaves that moment's
    // list for good; an override therefore never calls these.
    virtual void Update() { NoteUnused(FrameMoment::Update); }
    virtual void LateUpdate() { NoteUnused(FrameMoment::LateUpdate); }
    virtual void FixedUpdate() { NoteUnused(FrameMoment::FixedUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // Routines hosted here stop; behaviours override.
    virtual void StopHostedRoutines() {}

private:
    friend class SceneObject;
    friend class ComponentIndex;
    friend class Lifecycle;
    friend class PhysicsContacts;

    void NoteUnused(FrameMoment moment) { unusedMoments_ |= MomentBit(moment); }
    bool Takes(FrameMoment moment) const { return (unusedMoments_ & MomentBit(moment)) == 0; }

    SceneObject* owner_ = nullptr;
    uint32_t attachOrder_ = 0;  // place on the object, in attach order
    uint32_t typeNumber_ = 0;   // its class in the app's component index
    uint8_t unusedMoments_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    bool pendingDestroy_ = false;
};

// A component with a public enabled flag and hosted routines.
class Routine;
class RoutineHandle;
struct RoutineState;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    // Runs the routine at once up to its first wait; it then advances once per frame until it
    // ends, is stopped, or this behaviour's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

protected:
    void StopHostedRoutines() override { StopAllRoutines(); }

private:
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
