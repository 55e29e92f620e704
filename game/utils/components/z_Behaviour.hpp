#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/components/z_BaseBehaviour.hpp"
#include "game/utils/components/z_BehaviourKinds.hpp"

// One component kind looked up once, on first use, on its owner's object or descendants
// (inactive ones included, own object first), and kept from then on.
template <class T>
class z_CachedComponent {
public:
    const engine::Ref<T>& Get(const engine::Component& owner) {
        if (!loaded_) {
            loaded_ = true;
            value_ = owner.GetComponentInChildren<T>(true);
        }
        return value_;
    }

private:
    engine::Ref<T> value_;
    bool loaded_ = false;
};

// A component base with cached lookups of the common component kinds: one engine lookup per kind
// and instance, then a field read. A kind missing at the first read stays missing; a cached
// component destroyed later reads as absent.
class z_Behaviour : public z_BaseBehaviour {
public:
#define Z_BEHAVIOUR_PROPERTY(property, Kind) const engine::Ref<Kind>& property();
    Z_BEHAVIOUR_KINDS(Z_BEHAVIOUR_PROPERTY)
#undef Z_BEHAVIOUR_PROPERTY

private:
#define Z_BEHAVIOUR_CACHE(property, Kind) z_CachedComponent<Kind> _##property;
    Z_BEHAVIOUR_KINDS(Z_BEHAVIOUR_CACHE)
#undef Z_BEHAVIOUR_CACHE
};
