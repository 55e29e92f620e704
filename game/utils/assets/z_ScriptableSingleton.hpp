#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "game/utils/assets/i_AssetRegistryItem.hpp"
#include "game/utils/assets/z_AssetType.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace scriptable_detail {

// The asset the registry lists under the bare name of the type; null without a registry.
engine::Object* LoadFromRegistry(const z_AssetType& type);

}  // namespace scriptable_detail

// The singleton base of data assets: the one asset of T that the asset registry lists under T's
// name, fetched on first use and kept per app.
template <class T>
class z_ScriptableSingleton : public engine::Object, public i_AssetRegistryItem {
public:
    // Null when there is no registry.
    static T* Instance() {
        auto& slot = Slot::Get();
        if (!slot.instance)
            slot.instance = AssetAs<T>(scriptable_detail::LoadFromRegistry(z_AssetType::Of<T>()));
        return slot.instance.get();
    }

protected:
    z_ScriptableSingleton() : engine::Object(type_name::Short<T>()) {}

    using Slot = singleton_detail::InstanceSlot<T>;
};
