#pragma once

#include <string>

#include "game/modules/pelorin/image/z_ImageProcessingSettings.hpp"

namespace Pelorin {

// The base address of the backend's picture service, as the entry configuration names it. Per app.
class z_ImageService {
public:
    static const std::string& baseUrl();
    static void SetBaseUrl(std::string url);

    // The picture host's address of `url` resized to width x height; `url` itself while no host
    // is named.
    static std::string CreateUrl(const std::string& url, int width, int height,
                                 const z_ImageProcessingSettings& settings);
};

}  // namespace Pelorin
