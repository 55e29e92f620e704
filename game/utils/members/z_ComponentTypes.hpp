#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/utils/members/z_MemberTable.hpp"

// A component type known by name: its published members and a test for its instances.
struct z_ComponentType {
    std::string fullName;    // namespace and type name, "Kestrix.Utils.Sail"
    std::string moduleName;  // the code module that holds it
    const z_MemberTable* members = nullptr;
    std::function<bool(const engine::Component&)> isInstance;

    bool IsInstance(const engine::Component& component) const { return isInstance && isInstance(component); }
};

// The component types of the running app by name, in registration order. Code reaches types by
// name only through here, and members only through their tables.
class z_ComponentTypes {
public:
    // T publishes its table through a static Members(). Registering a name again replaces it.
    template <class T>
    static const z_ComponentType& Register(std::string fullName, std::string moduleName) {
        return Register(z_ComponentType{
            std::move(fullName), std::move(moduleName), &T::Members(),
            [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }});
    }
    static const z_ComponentType& Register(z_ComponentType type);
    // Null for a name that was not registered.
    static const z_ComponentType* Find(std::string_view fullName);
    static const std::vector<const z_ComponentType*>& All();
};
