/*
 * Builds a prototype on the first request for its template name and records it in two maps, name
 * to prototype and instance ID to name. Instantiate uses the second map to get from a prototype
 * back to its template, then builds that template again instead of cloning the object. Changes
 * made to a prototype therefore reach its copies only through the local scale and active flag.
 * Prototypes and new copies start under one shared inactive holder.
 */
#include "game/utils/assets/z_TemplatePrototypes.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"

z_TemplatePrototypes& z_TemplatePrototypes::Current() {
    return engine::AppStatic<z_TemplatePrototypes>::Get();
}

engine::Transform& z_TemplatePrototypes::Holder() {
    if (!holder_) {
        engine::SceneObject& holder = engine::SceneObject::Create("Object templates");
        holder.SetActive(false);
        engine::DontDestroyOnLoad(holder);
        holder_ = &holder;
    }
    return holder_->transform();
}

engine::SceneObject* z_TemplatePrototypes::Get(const std::string& templateName) {
    // An entry whose object is gone counts as missing, so the prototype is built again and the
    // entry replaced.
    if (const auto it = prototypes_.find(templateName); it != prototypes_.end() && it->second)
        return it->second.get();
    engine::SceneObject* prototype = engine::App::Current().templates().Instantiate(templateName, &Holder());
    if (!prototype) return nullptr;
    prototype->SetName(templateName);
    prototypes_[templateName] = prototype;
    templateOfPrototype_[prototype->GetInstanceID()] = templateName;
    return prototype;
}

std::string z_TemplatePrototypes::TemplateOf(const engine::SceneObject& prototype) const {
    const auto it = templateOfPrototype_.find(prototype.GetInstanceID());
    return it == templateOfPrototype_.end() ? std::string() : it->second;
}

engine::SceneObject& z_TemplatePrototypes::Instantiate(const engine::SceneObject& prototype,
                                                       engine::Transform& parent,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation) {
    const std::string templateName = TemplateOf(prototype);
    if (templateName.empty())
        throw std::invalid_argument("The object '" + prototype.name() + "' is no object template");
    // Built under the inactive holder, the copy cannot wake up before its own flag is cleared and
    // it moves to a parent that may be active.
    engine::SceneObject* copy = engine::App::Current().templates().Instantiate(templateName, &Holder());
    if (!copy) throw std::runtime_error("The object template '" + templateName + "' could not be built");
    copy->SetActive(false);  // placed before it may run a moment
    copy->transform().SetLocalScale(prototype.transform().localScale());
    // Passing false keeps the local scale just set instead of adjusting it to preserve the world
    // scale. The world position and rotation come afterwards because they depend on the new
    // parent.
    copy->transform().SetParent(&parent, false);
    copy->transform().SetPositionAndRotation(position, rotation);
    // activeSelf is read because the inactive holder makes every prototype inactive in the
    // hierarchy.
    copy->SetActive(prototype.activeSelf());
    return *copy;
}
