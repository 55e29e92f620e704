/*
 * Keeps builders by template name and makes scene objects from them. A resource path is only an
 * alias: it is looked up to a name first, and both ways of instantiating end in Make. There the
 * root is created, filled by its builder, passed to the finisher, and only then hung from its
 * parent and posed.
 */
#include "engine/core/Templates.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

void TemplateRegistry::Register(const std::string& name, Builder builder, const std::string& resourcePath) {
    // Registering a name again replaces its builder, while resource paths that already lead to the
    // name stay and reach the new one.
    builders_[name] = std::move(builder);
    if (!resourcePath.empty()) resources_[resourcePath] = name;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
}

std::string TemplateRegistry::NameForResource(const std::string& resourcePath) const {
    const auto it = resources_.find(resourcePath);
    return it == resources_.end() ? std::string() : it->second;
}

SceneObject* TemplateRegistry::Instantiate(const std::string& name, Transform* parent) {
    return Make(name, parent, nullptr, nullptr);
}

SceneObject* TemplateRegistry::Instantiate(const std::string& name, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent) {
    return Make(name, parent, &position, &rotation);
}

SceneObject* TemplateRegistry::InstantiateResource(const std::string& resourcePath, Transform* parent) {
    const std::string name = NameForResource(resourcePath);
    if (name.empty()) {
        LogError("No built-in resource at '" + resourcePath + "'");
        return nullptr;
    }
    return Make(name, parent, nullptr, nullptr);
}

SceneObject* TemplateRegistry::Make(const std::string& name, Transform* parent, const Vector3* position,
                                    const Quaternion* rotation) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        LogError("No object template named '" + name + "'");
        return nullptr;
    }
    Lifecycle::ConstructionScope scope;
    SceneObject& root = SceneObject::Create(name + "(Clone)");
    try {
        it->second(root);
        if (finisher_) finisher_(name, root);
    } catch (const std::exception& error) {
        // A builder that throws skips the finisher, but the root is still parented, posed and
        // returned with whatever it got so far.
        LogException(error, &root);
    }
    // Without a given pose the local pose set by the builder is kept under the parent. With one,
    // the world scale is kept, and the next step overwrites position and rotation.
    if (parent) root.transform().SetParent(parent, position != nullptr);
    if (position) root.transform().SetPositionAndRotation(*position, *rotation);
    return &root;
}

}  // namespace engine
