/*
 * Looks up live, active scene objects by tag or name with one linear walk over the current app's
 * registry. The first-match lookups and the list lookup share that walk and differ only in the
 * predicate and in whether it stops at the first hit.
 */
#include "engine/core/Find.hpp"

namespace engine {
namespace {

template <class Match>
std::vector<SceneObject*> Collect(Match&& match, bool firstOnly) {
    std::vector<SceneObject*> found;
    const ObjectRegistry& objects = App::Current().objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* object = objects.at(i);
        // The state checks come before the predicate, so match sees neither destroyed nor inactive
        // objects.
        if (object->IsDestroyed() || !object->activeInHierarchy() || !match(*object)) continue;
        found.push_back(object);
        if (firstOnly) break;
    }
    return found;
}

SceneObject* First(const std::vector<SceneObject*>& found) {
    return found.empty() ? nullptr : found.front();
}

}  // namespace

SceneObject* FindObjectWithTag(std::string_view tag) {
    return First(Collect([tag](const SceneObject& o) { return o.CompareTag(tag); }, true));
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    return Collect([tag](const SceneObject& o) { return o.CompareTag(tag); }, false);
}

SceneObject* FindObjectByName(std::string_view name) {
    return First(Collect([name](const SceneObject& o) { return o.name() == name; }, true));
}

}  // namespace engine
