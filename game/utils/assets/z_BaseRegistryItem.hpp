#pragma once

#include <unordered_set>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"

// A component kind whose enabled components are all in one set, per app: a component is in
// `registry()` exactly while it is enabled. Derived classes that override OnEnable or OnDisable
// call these.
template <class T>
class z_BaseRegistryItem : public engine::Behaviour {
public:
    static std::unordered_set<T*>& registry() { return engine::AppStatic<Registry>::Get().items; }
    const std::unordered_set<T*>& registryForInspector() const { return registry(); }

protected:
    void OnEnable() override { registry().insert(static_cast<T*>(this)); }
    void OnDisable() override { registry().erase(static_cast<T*>(this)); }

private:
    struct Registry {
        std::unordered_set<T*> items;
    };
};
