/*
 * Sends a picture to the backend as a multipart PUT and returns the address from the answer. The
 * overload taking a path reads the file into memory and passes the bytes to the other overload,
 * which forwards them to the API client. Init has to run first, because it creates that client.
 */
#include "game/modules/pelorin/upload/z_UploadService.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/http/MultipartForm.hpp"

namespace Pelorin::Upload {

engine::Task<std::string> z_UploadApi::UploadImage(std::string filename, std::vector<uint8_t> data) const {
    engine::http::HttpRequest request = CreateRequest(engine::http::HttpMethod::Put, "/api/image");
    engine::http::MultipartForm form;
    form.AddFile("file", data, std::move(filename), "image/png");
    request.SetForm(form);
    const UploadResponse answer = co_await SendForJson<UploadResponse>(std::move(request));
    co_return answer.url;
}

engine::Task<> z_UploadService::Init() {
    api = std::make_unique<z_UploadApi>(baseUrl);
    // Nothing is awaited here; the co_return is what makes the function a coroutine.
    co_return;
}

engine::Task<std::string> z_UploadService::UploadImage(std::vector<uint8_t> data, std::string filename) {
    co_return co_await api->UploadImage(std::move(filename), std::move(data));
}

engine::Task<std::string> z_UploadService::UploadImage(std::string path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read the picture " + path);
    // The extra parentheses keep this from being parsed as a function declaration. The iterators
    // read raw bytes without skipping whitespace, and an empty file gives an empty vector.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A read error ends the iteration just as the end of the file does, so it can only be told
    // apart afterwards.
    if (file.bad()) throw std::runtime_error("Cannot read the picture " + path);
    // For "pics/cat.png" the name sent is "cat.png".
    co_return co_await UploadImage(std::move(data), std::filesystem::path(path).filename().string());
}

}  // namespace Pelorin::Upload
