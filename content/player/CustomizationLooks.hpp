#pragma once

#include <filesystem>

class CustomizationPlayer;

namespace content {

// Dresses a body model from its customization table (content/data/customization/): the bare body's
// skinned primitives in a "Skin" material, a category view per category with its items' template
// states, a skinned object per item on the model's bones and the skin-colour view. The bones are
// found by name below the model. Unknown bones, primitives and items are logged and skipped.
void BuildCustomizationLooks(CustomizationPlayer& model, const std::filesystem::path& table);

}  // namespace content
