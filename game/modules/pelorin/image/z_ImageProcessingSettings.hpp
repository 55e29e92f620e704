#pragma once

#include "engine/core/Object.hpp"

namespace Pelorin {

// How resized pictures fill their box: fitted inside it with white margins, or cropped to it.
class z_ImageProcessingSettings : public engine::Object {
public:
    z_ImageProcessingSettings() : engine::Object("z_ImageProcessingSettings") {}

    bool allowCrop = false;
    // Asks the picture host to crop around what it finds important; ours centres the crop.
    bool useSmartAlignmentWhenCrop = false;
};

}  // namespace Pelorin
