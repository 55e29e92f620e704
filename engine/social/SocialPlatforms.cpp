/*
 * Fills every platform slot with its scripted version, so callers find no null pointer after
 * construction; Platforms hands out the instance that AppStatic keeps, and replacing a slot there
 * affects all later callers.
 */
#include "engine/social/SocialPlatforms.hpp"

#include "engine/core/App.hpp"
#include "engine/social/ScriptedSocialPlatforms.hpp"

namespace engine::social {

SocialPlatforms::SocialPlatforms()
    : socialInterface(std::make_unique<ScriptedSocialInterface>()),
      mobilePlugin(std::make_unique<ScriptedMobileGamesPlugin>()),
      altMobileKit(std::make_unique<ScriptedAltMobileKit>()),
      desktopStore(std::make_unique<ScriptedDesktopStoreRuntime>()),
      console(std::make_unique<ScriptedConsoleRuntime>()) {}

SocialPlatforms& Platforms() {
    return AppStatic<SocialPlatforms>::Get();
}

}  // namespace engine::social
