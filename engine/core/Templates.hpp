#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class SceneObject;
class Transform;

// Object templates by name and by built-in resource path. A builder fills the root object it is
// handed (components, children, values); the copy keeps the root's active flag.
class TemplateRegistry {
public:
    using Builder = std::function<void(SceneObject& root)>;
    // Runs after every builder on the root it filled, with the template's name.
    using Finisher = std::function<void(const std::string& name, SceneObject& root)>;

    void Register(const std::string& name, Builder builder, const std::string& resourcePath = {});
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // Every template's name, in order.
    std::vector<std::string> Names() const;
    void SetFinisher(Finisher finisher) { finisher_ = std::move(finisher); }
    // Name of the template registered under a resource path; empty when none.
    std::string NameForResource(const std::string& resourcePath) const;

    // Null (with a logged error) when no template has that name.
    SceneObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    SceneObject* Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    SceneObject* InstantiateResource(const std::string& resourcePath, Transform* parent = nullptr);

private:
    SceneObject* Make(const std::string& name, Transform* parent, const Vector3* position,
                      const Quaternion* rotation);

    std::map<std::string, Builder> builders_;
    std::map<std::string, std::string> resources_;
    Finisher finisher_;
};

}  // namespace engine
