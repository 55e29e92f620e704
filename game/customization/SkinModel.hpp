#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/saveload/ColorSkinModel.hpp"

// The state of one item for one body model. The record and every model it was applied to hold
// the same state objects, so a change made through one is seen by all.
struct SkinModel {
    SelectionState selectionState = SelectionState::None;
    bool isLock = false;  // not owned yet
    bool canChangeColor = false;
    engine::Color selectedColor = engine::color::white;
    int64_t viewedTimestamp = 0;  // Unix seconds the item's page was last open; 0: never seen
    CreationSkinItemFilter tag = CreationSkinItemFilter::None;
    int32_t discount = 0;  // percent off

    static constexpr int32_t kMaxDiscount = 99;

    bool IsNewItem() const { return viewedTimestamp < 1; }
    bool IsDiscountItem() const { return discount > 0; }
    bool GetIsLock() const { return isLock; }
    void SetIsLock(bool locked) { isLock = locked; }
    // Discounted before new, new before normal.
    void UpdateTag();
};
DRIFTWOOD_FIELDS(SkinModel, selectionState, isLock, canChangeColor, selectedColor, viewedTimestamp, tag, discount)

using SkinModelRef = std::shared_ptr<SkinModel>;

// A stored state: null, or anything but an object, reads as no state (the model keeps its own);
// states outside their enumerations read as none too; discounts are clamped to 0 to 99.
engine::Json DriftwoodToJson(const SkinModelRef& state);
bool DriftwoodReadJson(const engine::Json& json, SkinModelRef& out, engine::JsonProblems& problems);
