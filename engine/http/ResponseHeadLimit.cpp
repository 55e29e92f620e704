#include "engine/http/ResponseHeadLimit.hpp"

namespace engine::http {
namespace {

// Enough of a status line to read its code: "HTTP/1.1 100".
constexpr size_t kStatusLineStart = 16;

// "HTTP/1.1 1xx ...": an interim answer, followed by another head.
bool IsInterimStatus(const std::string& statusLineStart) {
    const size_t space = statusLineStart.find(' ');
    return space != std::string::npos && space + 1 < statusLineStart.size() &&
           statusLineStart[space + 1] == '1';
}

}  // namespace

HeadLimitedStream::HeadLimitedStream(httplib::Stream& inner, ResponseHeadLimits limits)
    : inner_(inner), limits_(limits) {}

ssize_t HeadLimitedStream::read(char* ptr, size_t size) {
    if (exceeded_) return -1;
    const ssize_t received = inner_.read(ptr, size);
    if (received <= 0 || !inHead_) return received;
    if (!Track(ptr, static_cast<size_t>(received))) {
        exceeded_ = true;
        return -1;
    }
    return received;
}

bool HeadLimitedStream::Track(const char* data, size_t size) {
    for (size_t i = 0; i < size && inHead_; ++i) {
        if (++headBytes_ > limits_.maxBytes) return false;
        const char byte = data[i];
        if (byte == '\n') {
            EndLine();
            if (headers_ > limits_.maxHeaders) return false;
        } else {
            if (byte != '\r') lineIsBlank_ = false;
            if (linesOfThisHead_ == 0 && statusLineStart_.size() < kStatusLineStart)
                statusLineStart_.push_back(byte);
        }
    }
    return true;
}

void HeadLimitedStream::EndLine() {
    if (lineIsBlank_ && linesOfThisHead_ > 0) {
        // The blank line after the headers: the body follows, or the next head after an interim one.
        inHead_ = interim_;
        linesOfThisHead_ = 0;
        statusLineStart_.clear();
    } else {
        if (linesOfThisHead_ == 0)
            interim_ = IsInterimStatus(statusLineStart_);
        else
            ++headers_;
        ++linesOfThisHead_;
    }
    lineIsBlank_ = true;
}

}  // namespace engine::http
