#pragma once

#include <string>

namespace Pelorin {

// The base address of the backend's picture service, as the entry configuration names it. Per app.
class z_ImageService {
public:
    static const std::string& baseUrl();
    static void SetBaseUrl(std::string url);
};

}  // namespace Pelorin
