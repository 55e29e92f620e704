#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/utils/assets/z_ScriptableSingleton.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

namespace service_detail {

template <class X>
std::true_type DerivesFromServiceBase(const z_Singleton<X>*);
template <class X>
std::true_type DerivesFromServiceBase(const z_ScriptableSingleton<X>*);
std::false_type DerivesFromServiceBase(const void*);

}  // namespace service_detail

// A type derived from z_Singleton or z_ScriptableSingleton, whatever their type argument.
template <class T>
inline constexpr bool IsServiceType =
    decltype(service_detail::DerivesFromServiceBase(static_cast<T*>(nullptr)))::value;

// One static service field of a locator class, as that class publishes it.
struct z_ServiceField {
    std::string name;
    std::function<bool()> holdsValue;
    // Fills the field from its type's accessor and answers what it got.
    std::function<engine::Object*()> load;
};

// Reaches the library's singleton services by their type through their own static accessors. A
// service that keeps a cache of itself declares `static engine::Ref<T>& ServiceCache()`; one with a
// hidden accessor declares a non-public `static T* HiddenInstance()` and befriends this class
// (`friend class ::z_ServiceLocator;`).
class z_ServiceLocator : public z_Singleton<z_ServiceLocator> {
public:
    // None for a type that is no service; else its hidden accessor's value when it has one, else
    // its `Instance`, which finds or creates the service.
    template <class T>
    static engine::Object* GetStaticValue() {
        if constexpr (!IsServiceType<T>)
            return nullptr;
        else if constexpr (requires { T::HiddenInstance(); })
            return T::HiddenInstance();
        else if constexpr (requires { T::Instance(); })
            return T::Instance();
        else
            return nullptr;
    }

    // The service as a T (none otherwise), also stored in its cache when it keeps one.
    template <class T>
    requires IsServiceType<T>
    static T* CreateService() {
        T* service = dynamic_cast<T*>(GetStaticValue<T>());
        if constexpr (requires { T::ServiceCache(); }) T::ServiceCache() = service;
        return service;
    }

    // Fills the service fields of this locator's class, once per app, logging each step.
    void AutoLoadStaticSingletons();
    static bool isStaticSingletonsLoaded();

    template <class S>
    static z_ServiceField ServiceField(std::string name, engine::Ref<S>& (*field)()) {
        return {std::move(name), [field] { return static_cast<bool>(field()); },
                [field]() -> engine::Object* {
                    engine::Object* value = GetStaticValue<S>();
                    field() = dynamic_cast<S*>(value);
                    return value;
                }};
    }

protected:
    // The static service fields of the locator class in declaration order; this class has none.
    virtual std::vector<z_ServiceField> StaticServiceFields() const { return {}; }
};
