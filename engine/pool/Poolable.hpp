#pragma once

namespace engine {

// Implemented by components that want to know when the object pool hands their object out
// ("spawned", after the object is activated) or takes it back ("despawned", before it is
// deactivated). The pool tells every component of the instance and of its descendants.
class Poolable {
public:
    virtual ~Poolable() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

}  // namespace engine
