#pragma once

#include <array>
#include <optional>

#include "engine/gl/Program.hpp"

namespace engine::gl {

// What a mesh batch's pixels work out.
struct MeshLook {
    bool lit = true;
    bool litAtCorners = false;  // when lit: each triangle's corners share one normal
    bool textured = false;      // a main texture other than plain white
    bool flatColor = false;     // each triangle's corners share one colour
    int fogMode = 0;            // 0 none, else the render settings' fog mode
};

// The mesh programs, one per look, each built the first time it is asked for.
class MeshPrograms {
public:
    const Program& For(const MeshLook& look);

private:
    static constexpr int kFogModes = 4;
    static constexpr int kLightings = 3;  // unlit, lit per pixel, lit at the corners
    std::array<std::optional<Program>, kLightings * 2 * 2 * kFogModes> programs_;
};

}  // namespace engine::gl
