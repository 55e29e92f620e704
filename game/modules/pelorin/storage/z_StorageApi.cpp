/*
 * Turns version queries, file downloads and commits into HTTP requests. Changes belong to a
 * commit: CommitCreate stores its id, CommitRequest puts that id on each upload, delete, apply and
 * rollback, and the last two clear it once answered. Deletes, uploads and rollbacks return the raw
 * response, so the caller has to check the status itself.
 */
#include "game/modules/pelorin/storage/z_StorageApi.hpp"

#include <stdexcept>
#include <utility>

#include "engine/http/MultipartForm.hpp"

namespace Pelorin::Storage {

using engine::http::HttpMethod;

engine::Task<int32_t> z_StorageApi::GetLatestVersionIndex() const {
    const VersionIndexResponse answer = co_await SendForJson<VersionIndexResponse>(
        CreateRequest(HttpMethod::Get, "/api/version/latest/index"));
    co_return answer.versionIndex;
}

engine::Task<VersionResponse> z_StorageApi::GetVersion(int32_t versionIndex) const {
    // The value -1 selects the path without a number; 7 gives "/api/version/7".
    const std::string path = versionIndex == -1 ? std::string("/api/version/latest")
                                                : "/api/version/" + std::to_string(versionIndex);
    co_return co_await SendForJson<VersionResponse>(CreateRequest(HttpMethod::Get, path));
}

engine::Task<std::vector<uint8_t>> z_StorageApi::DownloadFile(std::string url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("Refused to download a file from a non-http address");
    const engine::http::HttpResponse answer = co_await Send(engine::http::HttpRequest(HttpMethod::Get, url));
    // The status is checked before the copy, so that the body of an error answer is not returned
    // as file contents.
    co_return answer.EnsureSuccess().CopyBytes();
}

engine::Task<> z_StorageApi::CommitCreate() {
    const CreateCommitResponse answer =
        co_await SendForJson<CreateCommitResponse>(CreateRequest(HttpMethod::Post, "/api/commit/create"));
    commitId = answer.id;
}

engine::http::HttpRequest z_StorageApi::CommitRequest(HttpMethod method, const std::string& path) const {
    engine::http::HttpRequest request = CreateRequest(method, path);
    // The header is sent even when no commit is open, then with an empty value.
    request.SetHeader("X-Commit-Id", commitId.value_or(""));
    return request;
}

engine::Task<int32_t> z_StorageApi::CommitApply() {
    const VersionIndexResponse answer =
        co_await SendForJson<VersionIndexResponse>(CommitRequest(HttpMethod::Post, "/api/commit/apply"));
    // Reached only when the request did not throw. A failed apply keeps the id, so a rollback can
    // still name the commit.
    commitId.reset();
    co_return answer.versionIndex;
}

engine::Task<engine::http::HttpResponse> z_StorageApi::CommitRollback() {
    engine::http::HttpResponse answer =
        co_await Send(CommitRequest(HttpMethod::Post, "/api/commit/rollback"));
    // Cleared after any answer, even one with an error status; only an exception from Send keeps
    // the id.
    commitId.reset();
    co_return answer;
}

engine::Task<engine::http::HttpResponse> z_StorageApi::DeleteFile(std::string path) const {
    engine::http::HttpRequest request = CommitRequest(HttpMethod::Delete, "/api/upload");
    engine::http::MultipartForm form;
    form.AddText("clientPath", std::move(path));
    request.SetForm(form);
    co_return co_await Send(std::move(request));
}

engine::Task<engine::http::HttpResponse> z_StorageApi::UploadFile(std::string path, std::string sha256,
                                                                  std::vector<uint8_t> data) const {
    engine::http::HttpRequest request = CommitRequest(HttpMethod::Put, "/api/upload");
    engine::http::MultipartForm form;
    // The part's file name is the fixed word "file"; the real path travels in "clientPath" and the
    // hash in "fileSha256".
    form.AddFile("file", data, "file", "application/octet-stream");
    form.AddText("clientPath", std::move(path));
    form.AddText("fileSha256", std::move(sha256));
    request.SetForm(form);
    co_return co_await Send(std::move(request));
}

}  // namespace Pelorin::Storage
