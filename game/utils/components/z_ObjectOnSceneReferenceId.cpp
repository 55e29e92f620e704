/*
 * Gives an unmarked object its id and checks that number against the other markers the search
 * finds.
 */
#include "game/utils/components/z_ObjectOnSceneReferenceId.hpp"

#include <string>

#include "engine/core/Find.hpp"
#include "game/utils/components/NotImplementedError.hpp"

void z_ObjectOnSceneReferenceId::Reset() {
    // References store this number, so replacing one already set would cut them off from the
    // object.
    if (id != 0) return;
    id = GetInstanceID();
    // The id is assigned before the search, so this marker would match itself without the address
    // test.
    for (const z_ObjectOnSceneReferenceId* other : engine::FindObjectsOfType<z_ObjectOnSceneReferenceId>())
        if (other != this && other->id == id)
            throw NotImplementedError("The scene object id " + std::to_string(id) + " is taken by " +
                                      other->gameObject().name());
}
