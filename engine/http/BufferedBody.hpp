#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::http {

// An answer's body kept in memory, up to a cap. Its storage never passes the cap, and growing it
// never holds more than one and a half caps at once: every capacity is the cap halved some number
// of times, so the last step, to the full cap, starts from half of it.
class BufferedBody {
public:
    explicit BufferedBody(size_t cap) : cap_(cap) {}

    size_t cap() const { return cap_; }
    // Makes room for a declared length at once; false when that is past the cap.
    bool Expect(uint64_t length);
    // False, keeping none of `data`, when the body would pass the cap.
    bool Append(const char* data, size_t length);

    const std::string& text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    static constexpr size_t kMinimumCapacity = 4096;

    void GrowTo(size_t needed);

    size_t cap_;
    std::string text_;
};

}  // namespace engine::http
