/*
 * Destroys a container's children from a copied list, so that destruction cannot disturb the
 * iteration.
 */
#include "game/pvp/results/ContainerRows.hpp"

#include <vector>

namespace pvp_rows {

void Empty(engine::Transform& container) {
    const std::vector<engine::Transform*> children = container.children();
    for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

}  // namespace pvp_rows
