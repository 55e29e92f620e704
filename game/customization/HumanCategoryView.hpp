#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SkinModel.hpp"

namespace engine {
class Material;
}

class CustomizationPlayer;

// One category on a body model: the state of each of its items and the category's palette.
class HumanCategoryView : public engine::Behaviour {
public:
    engine::Ref<CustomizationPlayer> Player;
    std::shared_ptr<const CategoryData> categoryData;
    std::vector<SkinModelRef> skins;       // one per item of the category, same order
    std::shared_ptr<ColorSkinSet> colors;  // shared with every view of the same palette
    CategoryTypeUI categoryTypeUI = CategoryTypeUI::None;

    size_t ItemCount() const { return categoryData ? categoryData->items.size() : 0; }
    // The item at the index, or null.
    const CustomizationItem* ItemAt(size_t index) const;
    int32_t GetNoneItemIndex() const;
    // Every item object of the owning model with that id.
    void SetVisibleItemOnPlayer(const std::string& id, bool visible) const;
    void SetAlternateView(const std::string& id, bool alternate) const;
    // Recolours the category's materials on this model; nothing unless the category changes colour.
    void SelectColor(const engine::Color& color);
    void UnlockSkin(size_t index);
    // Every item state and palette colour of the view.
    void SetSelectionState(SelectionState state);
    // Tried-on states and colours go back to None; worn ones stay.
    void ResetAllPreviewState();
    // One slot per changeable material, filled on first recolouring.
    const std::vector<std::shared_ptr<engine::Material>>& InstancedMaterials() const {
        return instancedMaterials_;
    }

private:
    std::vector<std::shared_ptr<engine::Material>> instancedMaterials_;
};

// The skin colour of a body model.
class HumanCategoryViewSkinColor : public engine::Behaviour {
public:
    engine::Ref<CustomizationPlayer> _customizationPlayer;
    std::shared_ptr<ColorSkinSet> palette;
    std::vector<std::shared_ptr<engine::Material>> changeMaterials;  // the skin materials
    engine::Color selectedSkinColor = engine::color::white;

    // Stores the colour and sets it on this model's instance of every skin material; a material no
    // renderer of the model uses is recoloured itself.
    void SelectColorSkin(const engine::Color& color);
    // This model's instance of a skin material, or null before the first recolouring.
    std::shared_ptr<engine::Material> InstanceOf(const std::shared_ptr<engine::Material>& shared) const;

private:
    std::map<const engine::Material*, std::shared_ptr<engine::Material>> instancedMaterials_;
    bool instanced_ = false;
};

// Gives every renderer of the model that uses one of `shared` one instance per material, made on
// first meeting it; the instances in the order of `shared` (null for one no renderer uses).
std::vector<std::shared_ptr<engine::Material>> InstanceMaterials(
    CustomizationPlayer& model, const std::vector<std::shared_ptr<engine::Material>>& shared);
