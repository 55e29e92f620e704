/*
 * Keeps the picture service's address per app and builds resize addresses from it.
 */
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

// The order of the path parts matters. For 200 x 100 without cropping, the base is followed by
// "/unsafe/fit-in/200x100/filters:fill(white)/" and then `url`; with cropping and smart alignment
// it is "/unsafe/200x100/smart/filters:fill(white)/". Smart alignment has no effect unless
// cropping is allowed.
std::string z_ImageService::CreateUrl(const std::string& url, int width, int height,
                                      const z_ImageProcessingSettings& settings) {
    const std::string& base = baseUrl();
    if (base.empty()) return url;
    std::string address;
    address.reserve(500);
    address += base;
    address += "/unsafe/";
    if (!settings.allowCrop) address += "fit-in/";
    address += std::to_string(width);
    address += 'x';
    address += std::to_string(height);
    address += '/';
    if (settings.allowCrop && settings.useSmartAlignmentWhenCrop) address += "smart/";
    address += "filters:fill(white)/";
    address += url;
    return address;
}

}  // namespace Pelorin
