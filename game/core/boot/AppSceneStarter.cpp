#include "game/core/boot/AppSceneStarter.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/boot/RequiredSingleton.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/PropsController.hpp"

namespace Torvane {

engine::Task<> AppSceneStarter::StartScene() {
    co_await InitRequired<SaveLoadManager>();
    co_await InitRequired<GameManager>();
    RequiredSingleton<PropsController>().Init();
}

}  // namespace Torvane
