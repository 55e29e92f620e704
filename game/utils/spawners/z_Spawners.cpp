/*
 * Places template copies, leaves one of several objects active, and gives a set of renderers one
 * shared material. Each component does its work in one public method; the lifecycle hooks call it
 * for all but the grid, which needs an explicit Spawn call. Random picks need a list that is not
 * empty.
 */
#include "game/utils/spawners/z_Spawners.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"
#include "game/utils/spawners/ObjectLists.hpp"

namespace {

// Whether `object` and its ancestors up to `top` are active by their own flags, so the answer
// holds while `top` is being activated too.
bool ActiveBelow(const engine::Transform& object, const engine::Transform& top) {
    // `object` itself is tested but `top` is not, so the answer is true when both are the same.
    for (const engine::Transform* t = &object; t && t != &top; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

}  // namespace

void z_Grid2dSpawner::Spawn() {
    z_TransformExtension::RemoveChildren(transform());
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            engine::SceneObject* copy = templates.Instantiate(template_, &transform());
            // Every cell uses the same template name, so one failed copy ends the whole fill.
            if (!copy) return;
            // Spacing 2 with offset 1 puts columns 0, 1 and 2 at x = -1, 1 and 3. The second grid
            // axis runs along local z.
            copy->transform().SetLocalPosition({spacing.x * static_cast<float>(i) - offset.x, 0.0f,
                                                spacing.y * static_cast<float>(j) - offset.y});
            copy->SetActive(true);
        }
    }
}

void z_TemplateSpawner::Spawn() {
    engine::TemplateRegistry& registry = engine::App::Current().templates();
    for (const std::string& name : templates) {
        for (int32_t i = 0; i < count; ++i) {
            if (setPositionAndRotation)
                registry.Instantiate(name, transform().position(), transform().rotation());
            else
                registry.Instantiate(name);
        }
    }
    // Outside play the object stays and can spawn again.
    if (engine::App::Current().application().isPlaying) engine::Destroy(gameObject());
}

void z_ActivateRandomObject::ActivateRandomObject() {
    if (!entities.empty()) {
        const std::vector<engine::SceneObject*> raw = RawObjects(entities);
        // Everything goes off before the draw, so even an object that was already active is
        // switched off and on. Children are considered only when `entities` is empty.
        z_BehaviourExtension::SetActive(raw, false);
        z_BehaviourExtension::SetActive(std::vector{z_ArrayExtension::GetRandom(raw)}, true);
        return;
    }
    const std::vector<engine::SceneObject*> children = z_TransformExtension::GetChildrenEntities(transform());
    z_BehaviourExtension::SetActive(children, false);
    z_ArrayExtension::GetRandom(children)->SetActive(true);
}

void z_RandomMaterial::RandomMaterial() {
    // Drawing first means an empty `materials` throws before `targets` is touched.
    const std::shared_ptr<engine::Material> material = z_ArrayExtension::GetRandom(materials);
    // Renderers found here are kept, so later enables reuse them and do not notice ones added
    // since.
    if (targets.empty()) {
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
            if (ActiveBelow(renderer->transform(), transform())) targets.emplace_back(renderer);
    }
    for (const engine::Ref<engine::Renderer>& target : targets)
        if (target) target->SetSharedMaterial(material);
}
