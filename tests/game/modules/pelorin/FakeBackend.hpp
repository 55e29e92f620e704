#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/LocalHttpServer.hpp"

namespace pelorin_test {

// What the fake backend was sent.
struct SeenRequest {
    std::string method;
    std::string path;
    bool hasAuthorization = false;
    std::string authorization;
    std::string projectId;
    std::string body;
    std::string fileName;         // of the multipart part "file"
    std::string fileContentType;  // of the multipart part "file"
};

// A backend on a loopback port answering as the reference one does, with switches for failures;
// every request is recorded.
class FakeBackend {
public:
    FakeBackend();

    std::string url() const { return server_.Url(""); }
    std::vector<SeenRequest> Seen() const;
    // The requests whose path starts with `path`.
    std::vector<SeenRequest> SeenAt(const std::string& path) const;

    std::string userId = "u-1";
    std::atomic<int> refreshStatus = 200;  // of "/auth/api/request-access-token"
    std::atomic<int> profileStatus = 200;  // of "/profile/api/get/..."
    std::atomic<bool> answerName = true;   // whether a profile answer carries "name"
    std::atomic<bool> entryHasHosts = true;
    // Answered by "GET /auth/api/recovery-code" (empty: none yet), replaced by a reset.
    std::string recoveryCode;
    // Signs in to the account "u-code" by "POST /auth/public/login/recovery-code".
    std::string knownRecoveryCode = "KNOWNCODE1";
    std::string resetRecoveryCode = "NEWCODE123";
    // "GET /pictures/<name>": a 4x2 PNG, or 404 for "missing".
    std::string PictureUrl(const std::string& name) const { return url() + "/pictures/" + name; }

private:
    engine::http::LocalHttpServer server_;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};

}  // namespace pelorin_test
