#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"
#include "game/utils/singletons/z_TemplateAttribute.hpp"

// A library service: found in the loaded scenes, else built from its template among the built-in
// resources, else created on a new empty object. While the application quits it answers nothing,
// unless the deriving class declares `static constexpr bool answersWhileQuitting = true;` (the
// callbacks hub and the file manager do), which then finds or makes one as at any other time.
template <class T>
class z_Singleton : public engine::Behaviour {
public:
    static constexpr bool answersWhileQuitting = false;

    static T* Instance() {
        if constexpr (!T::answersWhileQuitting) {
            if (singleton_detail::ApplicationIsQuitting()) return nullptr;
        }
        if (!Slot::Get().instance) FindOrCreateInstance();
        return Slot::Get().instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(Slot::Get().instance); }
    bool HasInstanceInternal() const { return HasInstance(); }
    explicit operator bool() const { return HasInstanceInternal(); }
    static void EnsureHasInstance() { Instance(); }
    static void InvokeForceCreateInstance() { Instance(); }

    // The name of the template registered for T's z_TemplateAttribute path; empty when T names
    // none or nothing is registered there.
    static std::string GetTemplate() {
        if constexpr (HasTemplateAttribute<T>)
            return engine::App::Current().templates().NameForResource(std::string(T::templateAttribute.name));
        else
            return {};
    }

    // Throws std::runtime_error when T's z_TemplateAttribute names a template that is missing.
    static T* FindOrCreateInstance() {
        auto& slot = Slot::Get();
        slot.instance = singleton_detail::FindInScenes<T>();
        if (slot.instance) {
            engine::LogInfo("#start# Scene lookup found an instance of " +
                            type_name::Demangle(typeid(*slot.instance.get()).name()));
            return slot.instance.get();
        }
        if (!singleton_detail::CanPlaceNewObjects()) return nullptr;
        engine::LogInfo("#start# Let's load from resource " + type_name::Full<T>());
        const std::string path = TemplatePath();
        engine::TemplateRegistry& templates = engine::App::Current().templates();
        const std::string templateName = templates.NameForResource(path);
        engine::SceneObject* built = nullptr;
        if (!templateName.empty()) {
            engine::LogInfo("#start# Resource loaded");
            built = templates.Instantiate(templateName, engine::vec3::zero, engine::kIdentityRotation);
        }
        if (built) {
            built->SetName(type_name::Short<T>());
            slot.instance = built->GetComponentInChildren<T>();
            engine::LogInfo("#start# Singleton was loaded from resources " + built->name(), built);
        } else if constexpr (HasTemplateAttribute<T>) {
            throw std::runtime_error("The template '" + path +
                                     "' was not found in the built-in resources for " +
                                     "the singleton of type " + type_name::Full<T>());
        }
        if (!slot.instance) {
            engine::SceneObject& object = engine::SceneObject::Create(type_name::Short<T>());
            engine::LogInfo("#start# Creating singleton from scratch - to " + object.name(), &object);
            slot.instance = &object.AddComponent<T>();
        }
        return slot.instance.get();
    }

    bool doNotDestroyOnLoad = false;
    bool removeDuplicates = true;
    bool saveOnScene = false;
    // Set just before this object destroys itself as a duplicate.
    bool thisInstanceIsDestroying() const { return thisInstanceIsDestroying_; }

protected:
    void Awake() override {
        engine::LogInfo("#start# Awake - " +
                        type_name::WithoutNamespace(type_name::Demangle(typeid(*this).name())));
        thisInstanceIsDestroying_ = false;
        auto& slot = Slot::Get();
        if (!slot.instance) {
            slot.instance = static_cast<T*>(this);
            if (doNotDestroyOnLoad) singleton_detail::KeepAcrossLoads(*this);
            return;
        }
        if (!removeDuplicates || slot.instance.get() == this) return;
        engine::LogWarning("#start# Found duplicate in " + slot.instance->gameObject().name() +
                           " - destroying self " + gameObject().name());
        thisInstanceIsDestroying_ = true;
        engine::Destroy(gameObject());
    }

private:
    using Slot = singleton_detail::InstanceSlot<T>;

    static std::string TemplatePath() {
        if constexpr (HasTemplateAttribute<T>)
            return std::string(T::templateAttribute.name);
        else
            return "Singletons/" + type_name::Short<T>();
    }

    bool thisInstanceIsDestroying_ = false;
};
