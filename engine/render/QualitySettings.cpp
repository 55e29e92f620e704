/*
 * Keeps one set of quality settings per app through AppStatic.
 */
#include "engine/render/QualitySettings.hpp"

#include "engine/core/App.hpp"

namespace engine {

QualitySettings& QualitySettings::current() {
    return AppStatic<QualitySettings>::Get();
}

}  // namespace engine
