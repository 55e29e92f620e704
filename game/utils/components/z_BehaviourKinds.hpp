/*
 * Holds one list of (property, type) pairs as macros that take another macro, X, and apply it to
 * each pair. z_Behaviour expands the full list twice, for its getter declarations and its cache
 * fields, and the list without the camera once more for the getter bodies. Sharing the list keeps
 * declarations, fields and bodies in step; only the camera's body is written separately.
 */
#pragma once

// The kinds z_Behaviour caches, by property: a base kind finds the first component of a derived
// kind too. The joint kinds other than the spring joint, sprite renderers, text meshes, grid
// layouts, simple animations, level-of-detail groups, terrains and audio listeners are not engine
// components. The camera is listed apart: its header cannot share a file with the rigid body's.

namespace engine {
// Declarations are enough here because the class header names these types only inside engine::Ref
// and z_CachedComponent. A type used in the list needs its declaration here, and its full header
// where its getter is defined.
class Transform;
class LineRenderer;
class TrailRenderer;
class MeshRenderer;
class MeshFilter;
class Camera;
class SkinnedMeshRenderer;
class Renderer;
class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;
class Rigidbody;
class CharacterController;
// Serves two properties, _joint and _springJoint. Each has a cache of its own, so each does its
// own first lookup.
class SpringJoint;
class Animator;
class Light;
class NavMeshAgent;
class ParticleSystem;
class AudioSource;
}  // namespace engine

namespace engine::ui {
class RectTransform;
class Toggle;
class Button;
class Image;
class LayoutGroup;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class ScrollRect;
class Mask;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class InputField;
// Listed as both _text and _richText, with separate caches: when a text is added after the first
// read of one and before the first read of the other, the first stays missing while the second
// finds it.
class Text;
class Slider;
class ToggleGroup;
class GridLayoutGroup;
class Selectable;
}  // namespace engine::ui

// The full list, for the class declaration. Defining getters from it instead of the shorter list
// would define _camera() a second time, next to the one in z_BehaviourCamera.cpp.
#define Z_BEHAVIOUR_KINDS(X)   \
    X(_camera, engine::Camera) \
    Z_BEHAVIOUR_KINDS_BUT_CAMERA(X)

// An entry such as _rigidbody yields the getter _rigidbody() and the field __rigidbody, so
// property names must be unique while types may repeat. The entry order is also the order of the
// cache fields in the class. Each line but the last needs its closing backslash, or the list ends
// early.
#define Z_BEHAVIOUR_KINDS_BUT_CAMERA(X)                          \
    X(_transform, engine::Transform)                             \
    X(_rectTransform, engine::ui::RectTransform)                 \
    X(_lineRenderer, engine::LineRenderer)                       \
    X(_trailRenderer, engine::TrailRenderer)                     \
    X(_meshRenderer, engine::MeshRenderer)                       \
    X(_meshFilter, engine::MeshFilter)                           \
    X(_skinnedMeshRenderer, engine::SkinnedMeshRenderer)         \
    X(_renderer, engine::Renderer)                               \
    X(_collider, engine::Collider)                               \
    X(_boxCollider, engine::BoxCollider)                         \
    X(_sphereCollider, engine::SphereCollider)                   \
    X(_capsuleCollider, engine::CapsuleCollider)                 \
    X(_meshCollider, engine::MeshCollider)                       \
    X(_rigidbody, engine::Rigidbody)                             \
    X(_characterController, engine::CharacterController)         \
    X(_joint, engine::SpringJoint)                               \
    X(_springJoint, engine::SpringJoint)                         \
    X(_toggle, engine::ui::Toggle)                               \
    X(_button, engine::ui::Button)                               \
    X(_image, engine::ui::Image)                                 \
    X(_layoutGroup, engine::ui::LayoutGroup)                     \
    X(_verticalLayoutGroup, engine::ui::VerticalLayoutGroup)     \
    X(_horizontalLayoutGroup, engine::ui::HorizontalLayoutGroup) \
    X(_scrollRect, engine::ui::ScrollRect)                       \
    X(_mask, engine::ui::Mask)                                   \
    X(_canvas, engine::ui::Canvas)                               \
    X(_canvasScaler, engine::ui::CanvasScaler)                   \
    X(_canvasGroup, engine::ui::CanvasGroup)                     \
    X(_inputField, engine::ui::InputField)                       \
    X(_text, engine::ui::Text)                                   \
    X(_slider, engine::ui::Slider)                               \
    X(_toggleGroup, engine::ui::ToggleGroup)                     \
    X(_gridLayoutGroup, engine::ui::GridLayoutGroup)             \
    X(_animator, engine::Animator)                               \
    X(_light, engine::Light)                                     \
    X(_navMeshAgent, engine::NavMeshAgent)                       \
    X(_particleSystem, engine::ParticleSystem)                   \
    X(_audioSource, engine::AudioSource)                         \
    X(_richText, engine::ui::Text)                               \
    X(_selectable, engine::ui::Selectable)
