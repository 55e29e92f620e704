#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/Json.hpp"

// One file of an upload to the report service: its bytes, its name and its content type.
class z_BaseReport {
public:
    virtual ~z_BaseReport() = default;

    // The UTF-8 JSON of the report's data, indented when `pretty`.
    virtual std::vector<uint8_t> GetBytes(bool pretty);
    // The class name without "z_" and "Report", plus ".txt".
    virtual std::string GetFileName() const;
    virtual std::string GetMimeType() const { return "text/plain"; }

protected:
    // The report's data members in declaration order.
    virtual engine::Json ToJson() const { return engine::Json::object(); }
};

// The bytes of a text.
std::vector<uint8_t> Utf8Bytes(const std::string& text);
