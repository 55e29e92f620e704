/*
 * Decides whether a contact with another collider is reported: the trigger check, the layer filter
 * and the tag filter must all let it through.
 */
#include "game/utils/physics/z_ColliderCallback.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace {

// An empty filter passes everything.
bool Passes(bool matches, z_ColliderCallback::FilterType type) {
    return type == z_ColliderCallback::FilterType::Consider ? matches : !matches;
}

}  // namespace

bool z_ColliderCallback::Filter(const engine::Collider& other) const {
    if (ignoreTriggers && other.isTrigger()) return false;
    const engine::SceneObject& object = other.gameObject();
    if (layerFilter.value != 0 && !Passes(layerFilter.Contains(object.layer()), layerFilterType))
        return false;
    if (!tagFilter.empty()) {
        // With tags A and B listed, Consider passes an object tagged A, while Ignore rejects it
        // but passes one tagged C.
        const bool tagged = std::find(tagFilter.begin(), tagFilter.end(), object.tag()) != tagFilter.end();
        if (!Passes(tagged, tagFilterType)) return false;
    }
    return true;
}
