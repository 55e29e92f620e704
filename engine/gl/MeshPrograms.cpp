/*
 * Turns a look into one slot of a fixed array and builds the program there on first use, with the
 * look spelled out as preprocessor defines.
 */
#include "engine/gl/MeshPrograms.hpp"

#include <string>

#include "engine/gl/ShaderSources.hpp"

namespace engine::gl {

const Program& MeshPrograms::For(const MeshLook& look) {
    const int fogMode = look.fogMode > 0 && look.fogMode < kFogModes ? look.fogMode : 0;  // unknown: none
    const bool atCorners = look.lit && look.litAtCorners;
    const int lighting = atCorners ? 2 : look.lit ? 1 : 0;
    // Each choice is one digit of the index: lit per pixel, textured, not flat and fog 2 give ((1
    // * 2 + 1) * 2 + 0) * 4 + 2 = 26, of 48 slots.
    std::optional<Program>& program =
        programs_[((lighting * 2 + (look.textured ? 1 : 0)) * 2 + (look.flatColor ? 1 : 0)) * kFogModes +
                  fogMode];
    if (!program) {
        const std::string defines = std::string("#define LIT ") + (look.lit ? "1" : "0") +
                                    "\n#define LIT_AT_CORNERS " + (atCorners ? "1" : "0") +
                                    "\n#define TEXTURED " + (look.textured ? "1" : "0") +
                                    "\n#define FLAT_COLOR " + (look.flatColor ? "1" : "0") +
                                    "\n#define FOG_MODE " + std::to_string(fogMode) + "\n";
        program.emplace(shaders::kMeshVertex, shaders::kMeshFragment, defines);
    }
    return *program;
}

}  // namespace engine::gl
