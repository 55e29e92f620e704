#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetObjectPool.hpp"

// The room service's pool for the game: objects made over the network come from templates
// registered by name, and copies handed back are kept and reused by the next creation of the
// same name. Players and lost rafts are never kept.
class NetTemplatePool final : public engine::Behaviour, public engine::NetObjectPool {
public:
    std::vector<std::string> templates;  // registered when the pool is created

    // The room service's pool when it is one of these.
    static NetTemplatePool* Current();
    // Registers a template with the room service's pool; nothing without one.
    static void Register(const std::string& templateName);

    void AddTemplate(const std::string& templateName);
    bool IsRegistered(const std::string& templateName) const { return cached_.count(templateName) > 0; }
    // The copies of a template waiting to be reused.
    size_t CachedCount(const std::string& templateName) const;

    engine::SceneObject* Instantiate(const std::string& templateName, const engine::Vector3& position,
                                     const engine::Quaternion& rotation) override;
    void Destroy(engine::SceneObject& object) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Drops a template whose builder is gone, with its waiting copies.
    void Unregister(const std::string& templateName);

    engine::TemplatePool fresh_;
    // Each registered template's name, with the copies handed back and not reused yet.
    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> cached_;
};
