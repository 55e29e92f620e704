#include "game/modules/pelorin/image/z_ImageService.hpp"

#include <utility>

#include "engine/core/App.hpp"

namespace Pelorin {
namespace {

struct ImageServiceState {
    std::string baseUrl;
};

}  // namespace

const std::string& z_ImageService::baseUrl() {
    return engine::AppStatic<ImageServiceState>::Get().baseUrl;
}

void z_ImageService::SetBaseUrl(std::string url) {
    engine::AppStatic<ImageServiceState>::Get().baseUrl = std::move(url);
}

}  // namespace Pelorin
