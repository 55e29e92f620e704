#pragma once

#include <string>

struct CategoryData;
struct CustomizationItem;
class CustomizationContainer;
class CustomizationItemDataContainer;
class CustomizationPlayer;
class HumanCategoryView;

namespace engine {
class Transform;
}

// The authors' tools that prepare items, categories, item states and display holders.
namespace customization_tools {

void ChangeID(CustomizationItem& item, const std::string& assetName);
void ClearFromSelfExcludeItem(CustomizationItem& item);
void ClearNullExcludeItem(CustomizationItem& item);
// Equal prices keep their order.
void SortByPriceDesc(CategoryData& category);
void SortByPriceAsc(CategoryData& category);

// A new state per item: locked unless free; the first item, and only it, worn when free.
void FillModels(HumanCategoryView& view);
void SetLockedAll(HumanCategoryView& view);
void SetViewedTimestampNow(HumanCategoryView& view);
// Every item colour-changeable, in white.
void SetCanChangeColor(HumanCategoryView& view);

// Every item object below the model, inactive ones too.
void Fill(CustomizationPlayer& model);
void DisableChildrenTransforms(CustomizationPlayer& model);
void FindAllCustomize(CustomizationContainer& holder);
// Appends "_Free" to the object name of every item whose shell-pearl price is below 1.
void MarkFreeItems(CustomizationContainer& holder);
// A static copy of the item's skinned object under the holder: its current pose as a plain mesh
// with the source's materials and the same item data. Objects without a skinned renderer are skipped.
void Bake(const CustomizationItemDataContainer& item, engine::Transform& holder);
// Static copies of the model's own skinned parts (those outside its item objects) under the holder.
void BakeBody(CustomizationPlayer& model, engine::Transform& holder);
// Empties the baked holder, then bakes every item of the holder into it.
void BakeAllInContainer(const CustomizationContainer& holder, engine::Transform& bakedHolder);

}  // namespace customization_tools
