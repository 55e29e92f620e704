#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <utility>

#include <filesystem>

#include "AccountStore.hpp"
#include "BackendOptions.hpp"
#include "RateLimiter.hpp"
#include "ReceivedFiles.hpp"
#include "StorageStore.hpp"
#include "VariableRoutes.hpp"

namespace driftwood_backend {

// The one project this backend serves, checked in "X-Project-Id" where the game sends it.
inline constexpr const char* kProjectId = "driftwood";

inline constexpr size_t kMaxJsonBody = 64 * 1024;
inline constexpr size_t kMaxPicture = 4 * 1024 * 1024;

struct Backend {
    Backend(AccountStore& store, std::string publicUrl)
        : store(store),
          storage(store.databasePath()),
          publicUrl(std::move(publicUrl)),
          received(std::filesystem::path(store.databasePath()).parent_path()) {}

    AccountStore& store;
    StorageStore storage;
    // Where players reach it, without a trailing slash: the hosts of "/entry" and picture addresses.
    std::string publicUrl;
    RateLimiter registrations{20, std::chrono::hours(1)};
    RateLimiter failedCodeLogins{10, std::chrono::minutes(10)};
    // The answer of "/getByMyIp"; empty: none.
    std::string countryCode;
    ReceivedFiles received;
    RateLimiter reportUploads{10, std::chrono::hours(1)};
    // The token "/config/api/variables" asks for, and the variables it answers (none: 404).
    std::string projectToken = DefaultProjectToken();
    std::unique_ptr<VariablesFile> variables;
};

// Every endpoint the game uses: "/entry", then "/auth", "/profile", "/upload", "/image", "/storage",
// "/report", "/analytics", "/getByMyIp" and "/config". The
// log line of a request names its method, path and status, never a query, header or body.
void MountRoutes(httplib::Server& server, Backend& backend);

}  // namespace driftwood_backend
