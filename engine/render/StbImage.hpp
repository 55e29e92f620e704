#pragma once

#include "engine/render/Texture.hpp"

// The image decoder and encoder, limited to PNG and JPEG, without file access and within the
// engine's largest texture size.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_WRITE_NO_STDIO
#define STBI_MAX_DIMENSIONS (static_cast<unsigned>(engine::kMaxTextureSize))
#include <stb_image.h>
#include <stb_image_write.h>
