/*
 * Keeps one registry per app, in which component types are registered and then found by their full
 * names. Lookups walk the list in registration order.
 */
#include "game/utils/members/z_ComponentTypes.hpp"

#include <deque>

#include "engine/core/App.hpp"

namespace {

struct Registry {
    // Growing a deque at its end leaves its elements in place, so the pointers in inOrder stay
    // valid.
    std::deque<z_ComponentType> types;  // stable addresses
    std::vector<const z_ComponentType*> inOrder;
};

Registry& Types() {
    return engine::AppStatic<Registry>::Get();
}

}  // namespace

const z_ComponentType& z_ComponentTypes::Register(z_ComponentType type) {
    Registry& registry = Types();
    for (z_ComponentType& known : registry.types) {
        if (known.fullName == type.fullName) {
            // Assigned in place: pointers handed out earlier now see the new entry, and its
            // position in the order is kept.
            known = std::move(type);
            return known;
        }
    }
    registry.types.push_back(std::move(type));
    registry.inOrder.push_back(&registry.types.back());
    return registry.types.back();
}

const z_ComponentType* z_ComponentTypes::Find(std::string_view fullName) {
    for (const z_ComponentType* type : Types().inOrder)
        if (type->fullName == fullName) return type;
    return nullptr;
}

const std::vector<const z_ComponentType*>& z_ComponentTypes::All() {
    return Types().inOrder;
}
