#include "engine/gl/MeshPrograms.hpp"

#include <string>

#include "engine/gl/ShaderSources.hpp"

namespace engine::gl {

const Program& MeshPrograms::For(const MeshLook& look) {
    const int fogMode = look.fogMode > 0 && look.fogMode < kFogModes ? look.fogMode : 0;  // unknown: none
    std::optional<Program>& program =
        programs_[((look.lit ? 2 : 0) + (look.textured ? 1 : 0)) * kFogModes + fogMode];
    if (!program) {
        const std::string defines = std::string("#define LIT ") + (look.lit ? "1" : "0") +
                                    "\n#define TEXTURED " + (look.textured ? "1" : "0") +
                                    "\n#define FOG_MODE " + std::to_string(fogMode) + "\n";
        program.emplace(shaders::kMeshVertex, shaders::kMeshFragment, defines);
    }
    return *program;
}

}  // namespace engine::gl
