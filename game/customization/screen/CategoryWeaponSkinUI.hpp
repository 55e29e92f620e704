#pragma once

#include "game/customization/screen/CategoryUI.hpp"

// The strip of the hook's skins; for now a plain strip.
class CategoryWeaponSkinUI : public CategoryUI {};
