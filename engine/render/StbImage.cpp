// The one translation unit that holds the image library's code.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/render/StbImage.hpp"
