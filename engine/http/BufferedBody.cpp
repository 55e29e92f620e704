#include "engine/http/BufferedBody.hpp"

namespace engine::http {

bool BufferedBody::Expect(uint64_t length) {
    if (length > cap_) return false;
    GrowTo(static_cast<size_t>(length));
    return true;
}

bool BufferedBody::Append(const char* data, size_t length) {
    if (length > cap_ - text_.size()) return false;
    GrowTo(text_.size() + length);
    text_.append(data, length);
    return true;
}

void BufferedBody::GrowTo(size_t needed) {
    if (needed <= text_.capacity()) return;
    size_t capacity = cap_;
    while (capacity / 2 >= needed && capacity / 2 >= kMinimumCapacity) capacity /= 2;
    // A fresh string takes exactly the capacity asked for; growing in place may double instead.
    std::string grown;
    grown.reserve(capacity);
    grown.append(text_);
    text_ = std::move(grown);
}

}  // namespace engine::http
