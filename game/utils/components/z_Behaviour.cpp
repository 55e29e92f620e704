/*
 * Generates the bodies of z_Behaviour's cached component getters, one for each entry of the kinds
 * list without the camera. Each getter passes its own component to the matching z_CachedComponent,
 * which does the search on the first call and answers from its field afterwards. The kinds header
 * only forward-declares the types, so their full headers are included here.
 */
#include "game/utils/components/z_Behaviour.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/effects/TrailRenderer.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

// The field name is the property with one more underscore: (_light, engine::Light) becomes
// z_Behaviour::_light() returning __light.Get(*this). The result is a reference into this
// component, so it must not outlive it.
#define Z_BEHAVIOUR_DEFINE(property, Kind)             \
    const engine::Ref<Kind>& z_Behaviour::property() { \
        return _##property.Get(*this);                 \
    }
// A kind added to the list gets its getter from this line, but its full header has to be added
// above.
Z_BEHAVIOUR_KINDS_BUT_CAMERA(Z_BEHAVIOUR_DEFINE)
#undef Z_BEHAVIOUR_DEFINE
