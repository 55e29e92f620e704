#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// Settings for its object and everything below: a transparency factor, whether controls can be
// used and whether pointers can hit graphics. Groups multiply and combine up to the first group
// that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// What the enabled groups at or above an object allow; the alpha is what a renderer multiplies in.
bool GroupsAllowInteraction(const SceneObject& object);
float GroupAlpha(const SceneObject& object);

}  // namespace engine::ui
