/*
 * Serves each user's synced files over HTTP as numbered versions that change through commits. A
 * client creates a commit, stages uploads and deletions under its id in "X-Commit-Id", then
 * applies it to get a new version or rolls it back. The handlers check the token, the project and
 * the form, while the store decides whether the commit is the user's open one. A version's listing
 * gives an address for each file, and the file route answers there with the bytes.
 */
#include "StorageRoutes.hpp"

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "RouteAnswers.hpp"
#include "Secrets.hpp"
#include "StorageStore.hpp"

namespace driftwood_backend {
namespace {

using nlohmann::json;

// Compares without regard to case, because a client may send its hash in upper-case hex while
// Sha256Hex writes lower case. Texts of different length are unequal, so a cut-off hash fails at
// once.
bool SameHexText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A form field sent as a multipart part or as a url-encoded field.
std::optional<std::string> FormField(const httplib::Request& request, const char* name) {
    // A multipart part wins when the request carries the same name in both forms.
    if (request.has_file(name)) return request.get_file_value(name).content;
    if (request.has_param(name)) return request.get_param_value(name);
    return std::nullopt;
}

// An object must be owned by a shared pointer before Mount is called, as MountStorageRoutes does;
// otherwise shared_from_this throws.
class StorageHandlers : public std::enable_shared_from_this<StorageHandlers> {
public:
    explicit StorageHandlers(Backend& backend) : backend_(backend) {}

    // Every route holds the handlers.
    void Mount(httplib::Server& server) {
        // Each lambda copies this pointer, so the handlers live until the server drops its last
        // route, and nothing else has to hold them.
        const std::shared_ptr<StorageHandlers> self = shared_from_this();
        server.Get("/storage/api/version/latest/index", [self](const auto& q, auto& r) {
            if (const auto user = self->User(q, r))
                Answer(r, 200, json{{"versionIndex", self->backend_.storage.LatestVersionIndex(*user)}});
        });
        server.Get("/storage/api/version/latest", [self](const auto& q, auto& r) {
            if (const auto user = self->User(q, r))
                self->Version(*user, self->backend_.storage.LatestVersionIndex(*user), r);
        });
        // At most nine digits are accepted, so std::stoll cannot overflow; a longer number matches
        // no route. Index 0 is valid and answers with an empty file list.
        server.Get("/storage/api/version/([0-9]{1,9})", [self](const auto& q, auto& r) {
            if (const auto user = self->User(q, r)) self->Version(*user, std::stoll(q.matches[1]), r);
        });
        server.Post("/storage/api/commit/create", [self](const auto& q, auto& r) {
            if (const auto user = self->User(q, r))
                Answer(r, 200, json{{"id", self->backend_.storage.CreateCommit(*user)}});
        });
        server.Post("/storage/api/commit/apply", [self](const auto& q, auto& r) {
            const auto user = self->User(q, r);
            if (!user) return;
            const auto index = self->backend_.storage.ApplyCommit(*user, CommitId(q));
            // No index means the header named no open commit of this user, for instance because a
            // newer commit has replaced it or it was already applied.
            if (!index) return Refuse(r, 409, "not the open commit");
            Answer(r, 200, json{{"versionIndex", *index}});
        });
        server.Post("/storage/api/commit/rollback", [self](const auto& q, auto& r) {
            const auto user = self->User(q, r);
            if (!user) return;
            if (!self->backend_.storage.RollbackCommit(*user, CommitId(q)))
                return Refuse(r, 409, "not the open commit");
            Answer(r, 200, json::object());
        });
        server.Put("/storage/api/upload", [self](const auto& q, auto& r) { self->Upload(q, r); });
        server.Delete("/storage/api/upload", [self](const auto& q, auto& r) { self->Delete(q, r); });
        // The 32 hex digits are the form of a blob id, which the store makes from 16 random bytes.
        // A change of that length has to be made here as well.
        server.Get("/storage/files/([0-9a-f]{32})", [self](const auto& q, auto& r) {
            const std::optional<std::string> bytes = self->backend_.storage.FileBytes(q.matches[1]);
            if (!bytes) return Refuse(r, 404, "no such file");
            r.set_content(*bytes, "application/octet-stream");
        });
    }

private:
    // The gate of the "/storage/api/" routes: both the token and the project must pass. When it
    // returns nothing, the 401 or 403 is already written.
    std::optional<std::string> User(const httplib::Request& request, httplib::Response& response) {
        std::optional<std::string> user = AccessUser(backend_.store, request, response);
        if (!user || !ProjectChecked(request, response)) return std::nullopt;
        return user;
    }

    // The header is passed on unchecked; the store compares it with the user's open commit, and an
    // unknown id ends as a 409.
    static std::string CommitId(const httplib::Request& request) {
        return request.get_header_value("X-Commit-Id");
    }

    void Version(const std::string& user, int64_t index, httplib::Response& response) {
        const std::optional<StoredVersion> version = backend_.storage.Version(user, index);
        if (!version) return Refuse(response, 404, "that version is not kept");
        json files = json::array();
        for (const StoredFile& file : version->files)
            files.push_back(json{{"clientPath", file.clientPath},
                                 {"size", file.size},
                                 {"sha256", file.sha256},
                                 {"url", backend_.publicUrl + "/storage/files/" + file.fileId}});
        // For version 0, or one whose files were all deleted, "files" is an empty array rather
        // than null.
        Answer(response, 200, json{{"versionIndex", version->versionIndex}, {"files", files}});
    }

    // The checked client path of the form; nothing (answered 400) when missing or unsafe.
    static std::optional<std::string> ClientPath(const httplib::Request& request,
                                                 httplib::Response& response) {
        std::optional<std::string> path = FormField(request, "clientPath");
        if (!path || !IsSafeClientPath(*path)) {
            Refuse(response, 400, "clientPath is not a safe relative path");
            return std::nullopt;
        }
        return path;
    }

    // Writes the refusal for a result other than Staged and leaves the good answer to the caller,
    // which must answer only when this returns true.
    static bool Staged(StageResult result, httplib::Response& response) {
        if (result == StageResult::NotOpenCommit) Refuse(response, 409, "not the open commit");
        if (result == StageResult::OverUserQuota) Refuse(response, 413, "a user keeps at most 256 MiB");
        return result == StageResult::Staged;
    }

    void Upload(const httplib::Request& request, httplib::Response& response) {
        const auto user = User(request, response);
        if (!user) return;
        const auto path = ClientPath(request, response);
        if (!path) return;
        if (!request.has_file("file")) return Refuse(response, 400, "no file part named file");
        const std::string bytes = request.get_file_value("file").content;
        // The size is tested before the hash is computed, so an oversized file costs no hashing.
        if (static_cast<int64_t>(bytes.size()) > StorageStore::kMaxFile)
            return Refuse(response, 413, "a file has at most 64 MiB");
        // A missing field becomes an empty text, which cannot equal the 64 characters of a hash,
        // so the upload is refused rather than stored unverified.
        const std::string sha256 = FormField(request, "fileSha256").value_or("");
        if (!SameHexText(sha256, Sha256Hex(bytes)))
            return Refuse(response, 400, "fileSha256 is not the file's hash");
        // The hash is stored as the client wrote it, so a version's listing gives it back in the
        // same letter case.
        if (Staged(backend_.storage.StageUpload(*user, CommitId(request), *path, sha256, bytes), response))
            Answer(response, 200, json::object());
    }

    void Delete(const httplib::Request& request, httplib::Response& response) {
        const auto user = User(request, response);
        if (!user) return;
        const auto path = ClientPath(request, response);
        if (!path) return;
        // The path need not exist in the latest version; staging such a deletion succeeds and
        // changes nothing when the commit is applied.
        if (Staged(backend_.storage.StageDeletion(*user, CommitId(request), *path), response))
            Answer(response, 200, json::object());
    }

    Backend& backend_;
};

}  // namespace

void MountStorageRoutes(httplib::Server& server, Backend& backend) {
    std::make_shared<StorageHandlers>(backend)->Mount(server);
}

}  // namespace driftwood_backend
