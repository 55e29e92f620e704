#pragma once

#include "game/customization/screen/CategoryUI.hpp"

// The strip of a skin set; for now a plain strip.
class CategorySkinSetUI : public CategoryUI {};
