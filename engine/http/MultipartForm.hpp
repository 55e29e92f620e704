#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::http {

// A multipart form body: named file parts (bytes, file name, content type) and named text parts,
// sent in the order added.
class MultipartForm {
public:
    void AddFile(std::string name, std::span<const uint8_t> content, std::string fileName,
                 std::string contentType);
    void AddText(std::string name, std::string value);
    bool empty() const { return parts_.empty(); }

    struct Encoded {
        std::string contentType;  // "multipart/form-data; boundary=..."
        std::string body;
    };
    // The wire form, with a boundary found in none of the parts.
    Encoded Encode() const;

private:
    struct Part {
        std::string name;
        std::string content;
        std::string fileName;     // empty for a text part
        std::string contentType;  // empty for a text part
        bool isFile = false;
    };
    std::vector<Part> parts_;
};

}  // namespace engine::http
