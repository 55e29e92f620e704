/*
 * Switches a stored list of renderers on and off. FindAllTrees fills the list and Awake only
 * subscribes to the toggle, so a toggle change affects just what an earlier search or the fields
 * have put there.
 */
#include "game/guided/devtools/TestTreeDisable.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Toggle.hpp"

namespace {

bool LooksLikeTree(std::string name) {
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The words may stand anywhere in the name, so "OldTree_Bark" matches once lowered to
    // "oldtree_bark".
    for (const char* word : {"conifer", "tree", "ivy", "bush"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

void TestTreeDisable::Awake() {
    if (toggle) toggle->onValueChanged().Subscribe([this](bool shown) { SetTreesShown(shown); }, this);
}

void TestTreeDisable::OnDestroy() {
    if (toggle) toggle->onValueChanged().UnsubscribeOwner(this);
}

void TestTreeDisable::FindAllTrees() {
    // Cleared before `parent` is checked, so a search without a parent empties the list.
    trees.clear();
    if (!parent) return;
    for (engine::MeshRenderer* renderer : parent->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        if (material && LooksLikeTree(material->name())) trees.emplace_back(renderer);
    }
}

void TestTreeDisable::SetTreesShown(bool shown) {
    // Empty references in the list are skipped.
    for (const engine::Ref<engine::MeshRenderer>& tree : trees)
        if (tree) tree->SetEnabled(shown);
}
