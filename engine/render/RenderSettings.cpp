/*
 * Keeps one scene-wide look per app through AppStatic.
 */
#include "engine/render/RenderSettings.hpp"

#include "engine/core/App.hpp"

namespace engine {

RenderSettings& RenderSettings::current() {
    return AppStatic<RenderSettings>::Get();
}

}  // namespace engine
