#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/saveload/ColorSkinModel.hpp"

namespace engine {
class Material;
class Sprite;
class Texture;
}  // namespace engine

struct CategoryData;

// One wearable item. The catalogue owns every item and category; the links between them do not
// own, so an item and the categories it excludes may name each other.
struct CustomizationItem {
    std::string id;
    std::shared_ptr<engine::Sprite> preview;
    int32_t price = 0;  // pearls, or doubloons with isPvPCurrency; below 1 is free
    int32_t priceShellPearl = 0;
    bool hasComplectPrice = false;
    int32_t priceInComplect = 0;
    int32_t pricePC = 0;
    int32_t priceShellPearlPC = 0;
    int32_t priceInComplectPC = 0;
    int32_t priceSwitch = 0;
    int32_t priceShellPearlSwitch = 0;
    int32_t priceInComplectSwitch = 0;
    bool isNone = false;             // the entry that stands for wearing nothing
    bool canChangeHandView = false;  // the item changes the first-person arms and the hook
    bool isPvPCurrency = false;
    std::vector<std::weak_ptr<const CategoryData>> excludeCategory;
    std::vector<std::weak_ptr<const CustomizationItem>> excludeItems;
    bool hasAlternateView = false;  // the item has a short variant
    std::vector<std::weak_ptr<const CustomizationItem>> alternateViewItems;
    EventAccessType eventAccessType = EventAccessType::None;
    int32_t createdTimestamp = 0;

    int32_t GetPrice() const { return price; }
    int32_t GetPriceShellPearl() const { return priceShellPearl; }
    int32_t GetPriceInComplect() const { return priceInComplect; }
    bool IsFree() const { return price < 1; }
    // The items of every excluded category, then the excluded items, each unless it has this id.
    std::vector<std::shared_ptr<const CustomizationItem>> GetExcludeItems() const;
};

// One category of one body: its items in display order, the index of an item being its index in
// every saved and sent look.
struct CategoryData {
    std::string localizedKeyName;
    bool hasColorChange = false;
    // The shared materials that recolouring replaces by per-model instances.
    std::vector<std::shared_ptr<engine::Material>> materialsColorChanged;
    ::SexPlayerType sexPlayerType = ::SexPlayerType::None;
    bool isSkinSet = false;
    int32_t orderUI = 0;
    EventAccessType eventAccessType = EventAccessType::None;
    std::vector<std::shared_ptr<CustomizationItem>> items;
};

// A palette in display order; the views that use the same set share its colour states.
struct ColorSkinSet {
    std::vector<ColorSkinModel> data;
};

struct CustomizationSet {
    std::string name;
    std::string localizedKey;
    std::vector<std::shared_ptr<const CustomizationItem>> items;
};

struct SkinConfig {
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture> texture;
};

struct SkinColorItem {
    std::vector<SkinConfig> skinMaterials;
    std::vector<std::shared_ptr<engine::Material>> materials;

    std::vector<std::shared_ptr<engine::Material>> GetAllMaterials() const;
};

struct SkinCategoryData {
    SkinColorItem skinWhite;
};
