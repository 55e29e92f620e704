/*
 * Empties a container through a copy of its child list, so destroying objects cannot disturb the
 * loop.
 */
#include "game/guided/share/TemplateRows.hpp"

#include <vector>

void ClearChildren(engine::Transform& container) {
    const std::vector<engine::Transform*> children = container.children();
    for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}
