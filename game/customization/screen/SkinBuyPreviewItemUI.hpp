/*
 * Ties one buy-preview entry to its item, sharing ownership of it. Until Init has run, the id is
 * empty and the item null.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/customization/CustomizationItem.hpp"

// One item listed in the buy preview: its picture.
class SkinBuyPreviewItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _image;

    void Init(std::shared_ptr<const CustomizationItem> item);
    const std::string& Id() const { return _id; }
    const std::shared_ptr<const CustomizationItem>& CustomizationItemOf() const { return _customizationItem; }

private:
    // Copied from the item by Init, and empty when that item is null.
    std::string _id;
    std::shared_ptr<const CustomizationItem> _customizationItem;
};
