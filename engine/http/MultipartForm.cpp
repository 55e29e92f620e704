#include "engine/http/MultipartForm.hpp"

#include <random>

namespace engine::http {
namespace {

// Names and file names go inside quotes in a part's header: quotes and line breaks are
// percent-encoded so no value can end the header or add lines to it.
std::string QuotedHeaderValue(const std::string& value) {
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') {
            quoted += "%22";
        } else if (c == '\r') {
            quoted += "%0D";
        } else if (c == '\n') {
            quoted += "%0A";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Content types are written as they are, less any line break.
std::string HeaderLineValue(const std::string& value) {
    std::string clean;
    for (const char c : value)
        if (c != '\r' && c != '\n') clean += c;
    return clean;
}

std::string RandomBoundary() {
    static constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string boundary = "----DriftwoodFormBoundary";
    for (int i = 0; i < 24; ++i) boundary += kAlphabet[pick(device)];
    return boundary;
}

}  // namespace

void MultipartForm::AddFile(std::string name, std::span<const uint8_t> content, std::string fileName,
                            std::string contentType) {
    parts_.push_back(Part{std::move(name), std::string(content.begin(), content.end()), std::move(fileName),
                          std::move(contentType), true});
}

void MultipartForm::AddText(std::string name, std::string value) {
    parts_.push_back(Part{std::move(name), std::move(value), {}, {}, false});
}

MultipartForm::Encoded MultipartForm::Encode() const {
    std::string boundary;
    bool clash = true;
    while (clash) {
        boundary = RandomBoundary();
        clash = false;
        for (const Part& part : parts_) clash = clash || part.content.find(boundary) != std::string::npos;
    }
    std::string body;
    for (const Part& part : parts_) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=" + QuotedHeaderValue(part.name);
        if (part.isFile) {
            body += "; filename=" + QuotedHeaderValue(part.fileName) + "\r\n";
            body += "Content-Type: " + HeaderLineValue(part.contentType);
        }
        body += "\r\n\r\n" + part.content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return Encoded{"multipart/form-data; boundary=" + boundary, std::move(body)};
}

}  // namespace engine::http
