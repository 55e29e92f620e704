/*
 * Asks the preloader for each listed material on waking and assigns it to its renderer when the
 * response arrives.
 */
#include "game/core/assets/MaterialDlcChanger.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "game/core/assets/AssetsPreloader.hpp"

void MaterialDlcChanger::Awake() {
    AssetsPreloader* preloader = AssetsPreloader::Instance();
    if (preloader == nullptr) {
        engine::LogError("MaterialDlcChanger: no asset preloader", &gameObject());
        return;
    }
    for (const MaterialDlcData& data : MaterialDlcDatas) {
        // A request that throws is logged and the remaining entries are still tried.
        try {
            preloader->GetMaterial(
                data.assetName,
                [renderer = data.renderer](const AssetDownloadResponse<engine::Material>& response) {
                    // A response without a material leaves the renderer as it is.
                    if (response.result && renderer) renderer->SetSharedMaterial(response.result);
                });
        } catch (const std::exception& failure) {
            engine::LogException(failure);
        }
    }
}
