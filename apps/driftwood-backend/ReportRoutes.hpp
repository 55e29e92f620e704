#pragma once

#include <httplib.h>

#include "Routes.hpp"

namespace driftwood_backend {

inline constexpr size_t kMaxReportBytes = 32 * 1024 * 1024;
inline constexpr size_t kMaxReportParts = 64;
inline constexpr size_t kMaxAnalyticsBody = 4 * 1024 * 1024;
inline constexpr size_t kMaxAnalyticsEvents = 5000;

// What the game sends without an account: "POST /report/files" (a multipart upload of "file" parts
// with the header "deviceId"), "POST /analytics/events" (a JSON array of event objects) and
// "GET /getByMyIp" (the configured country code as plain text).
void MountReportRoutes(httplib::Server& server, Backend& backend);

}  // namespace driftwood_backend
