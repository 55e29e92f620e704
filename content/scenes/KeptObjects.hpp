#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace content {

// Names a kept object by the key the boot scene made it under.
class KeptObjectKey final : public engine::Behaviour {
public:
    std::string key;
};

// The objects the boot scene keeps across scene loads, made once per app: a later load of the
// boot scene (an account change reloads it) finds each one by its key and makes only what is
// missing, so the first objects and their state go on.
class KeptObjects {
public:
    // Reads the keys of the kept objects already there.
    KeptObjects();

    // An application-wide manager on an object of its own named `name`; it keeps itself across
    // loads when it wakes. `setUp` runs on a new one only.
    template <class T>
    void Manager(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        Make<T>(name, setUp, [](T& manager) { manager.doNotDestroyOnLoad = true; });
    }
    // A library service that would otherwise be made on first use in whatever scene is active, and
    // go with it; it is kept at once.
    template <class T>
    void Service(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        Make<T>(name, setUp, [](T& service) { engine::DontDestroyOnLoad(service.gameObject()); });
    }
    // An object of the template, kept at once.
    void Template(const std::string& name);

    bool Has(const std::string& key) const { return present_.count(key) > 0; }

private:
    template <class T>
    void Make(const std::string& name, const std::function<void(T&)>& setUp,
              const std::function<void(T&)>& keep) {
        if (Has(name)) return;
        engine::SceneObject& object = engine::SceneObject::Create(name);
        Mark(object, name);
        T& component = object.AddComponent<T>();
        keep(component);
        if (setUp) setUp(component);
    }
    void Mark(engine::SceneObject& object, const std::string& key);

    std::set<std::string> present_;
};

}  // namespace content
