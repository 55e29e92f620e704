#include "engine/http/HttpTypes.hpp"

#include <algorithm>
#include <cctype>

namespace engine::http {

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Patch:
            return "PATCH";
    }
    return "GET";
}

bool SameHeaderName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void HttpHeaders::Set(std::string name, std::string value) {
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Add(std::string name, std::string value) {
    lines_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(lines_, [name](const Line& line) { return SameHeaderName(line.first, name); });
}

bool HttpHeaders::Has(std::string_view name) const {
    return std::ranges::any_of(lines_, [name](const Line& line) { return SameHeaderName(line.first, name); });
}

std::string HttpHeaders::Get(std::string_view name) const {
    for (const auto& [lineName, value] : lines_)
        if (SameHeaderName(lineName, name)) return value;
    return {};
}

}  // namespace engine::http
