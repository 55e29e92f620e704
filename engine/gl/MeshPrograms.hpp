#pragma once

#include <array>
#include <optional>

#include "engine/gl/Program.hpp"

namespace engine::gl {

// What a mesh batch's pixels work out.
struct MeshLook {
    bool lit = true;
    bool textured = false;  // a main texture other than plain white
    int fogMode = 0;        // 0 none, else the render settings' fog mode
};

// The mesh programs, one per look, each built the first time it is asked for.
class MeshPrograms {
public:
    const Program& For(const MeshLook& look);

private:
    static constexpr int kFogModes = 4;
    std::array<std::optional<Program>, 2 * 2 * kFogModes> programs_;
};

}  // namespace engine::gl
