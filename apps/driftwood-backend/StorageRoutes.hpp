#pragma once

#include <httplib.h>

#include "Routes.hpp"

namespace driftwood_backend {

// The synced-folder store under "/storage": versions and commits under "/storage/api/" for the
// access token's user, and each listed file's bytes at "/storage/files/<id>" without headers.
void MountStorageRoutes(httplib::Server& server, Backend& backend);

}  // namespace driftwood_backend
