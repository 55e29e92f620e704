/*
 * Refuses asynchronous requests; the unreachable co_return makes the function a coroutine, so the
 * error travels in the task.
 */
#include "game/utils/assets/z_InMemoryAssetLinkLoader.hpp"

#include "game/utils/components/NotImplementedError.hpp"

engine::Task<engine::Object*> z_InMemoryAssetLinkLoader::GetAsyncAs(const z_AssetType&) {
    throw NotImplementedError("An asset inside the build has no asynchronous load");
    co_return nullptr;
}
