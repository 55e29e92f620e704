/*
 * Passes quit requests to the current engine::App, so callers need not include it.
 */
#include "game/utils/ui/z_CrossPlatformUtils.hpp"

#include "engine/core/App.hpp"

namespace z_CrossPlatformUtils {

void Quit() {
    engine::App::Current().Quit();
}

}  // namespace z_CrossPlatformUtils
