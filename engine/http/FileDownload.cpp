#include "engine/http/FileDownload.hpp"

#include <fstream>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/http/HttpOutcome.hpp"

namespace engine::http {

void StreamAnswerToFile(HttpRequest& request, std::filesystem::path path) {
    auto file = std::make_shared<std::ofstream>();
    request.SetFragmentHandler([file, path](std::span<const uint8_t> fragment) {
        if (!file->is_open()) {
            std::error_code ignored;
            if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
            file->open(path, std::ios::binary | std::ios::trunc);
        }
        file->write(reinterpret_cast<const char*>(fragment.data()),
                    static_cast<std::streamsize>(fragment.size()));
        if (*file) return true;
        LogError("Cannot write the download to " + path.string());
        return false;
    });
    request.SetFinishHandler([file, path](const HttpOutcome& outcome) {
        bool writeFailed = false;
        if (file->is_open()) {
            file->close();
            writeFailed = file->fail();
        }
        const bool complete = outcome.Succeeded() && !writeFailed;
        if (complete && !std::filesystem::exists(path)) {
            // An empty body sends no fragment; the file is still the answer.
            std::ofstream(path, std::ios::binary | std::ios::trunc);
        }
        if (!complete) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    });
}

}  // namespace engine::http
