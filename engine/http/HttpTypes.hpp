#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

enum class HttpMethod { Get, Post, Put, Delete, Patch };

// "GET", "POST", ...
const char* MethodName(HttpMethod method);

// Levels of the client's log, most detailed first; None writes nothing.
enum class HttpLogLevel { All = 0, Information = 1, Warning = 2, Error = 3, Exception = 4, None = 5 };

// Header lines in the order given; names compare without regard to case.
class HttpHeaders {
public:
    using Line = std::pair<std::string, std::string>;

    // Replaces every line of that name.
    void Set(std::string name, std::string value);
    void Add(std::string name, std::string value);
    void Remove(std::string_view name);
    bool Has(std::string_view name) const;
    // The first line's value; empty when there is none.
    std::string Get(std::string_view name) const;
    const std::vector<Line>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<Line> lines_;
};

bool SameHeaderName(std::string_view a, std::string_view b);

}  // namespace engine::http
