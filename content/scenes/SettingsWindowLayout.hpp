#pragma once

#include "engine/core/App.hpp"
#include "engine/ui/RectTransform.hpp"

class BaseUIManager;

namespace content {

// The settings window with its three pages (the desktop-only rows only on a desktop), its reset,
// attention and translation-help popups, and the rate-us prompt (five stars) with its thanks.
void AddSettingsWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

// The row templates of the remapping screen.
inline constexpr const char* kRemapRowTemplate = "RemapInputItem";
inline constexpr const char* kRemapTitleTemplate = "RemapCategoryTitle";
void RegisterRemapRows(engine::App& app);

}  // namespace content
