/*
 * Compresses and expands gzip data in memory by running zlib in a loop. Each round offers more
 * input through FeedInput, grows the output by a chunk, lets zlib fill it and trims what stayed
 * unused. A ZStream holder frees zlib's state on every way out, including exceptions.
 */
#include "engine/serial/Gzip.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace engine {
namespace {

// 15 is zlib's largest window, and adding 16 selects the gzip wrapper in place of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;
constexpr size_t kChunkSize = 64 * 1024;

// Owns an initialised z_stream; `end` is deflateEnd or inflateEnd.
class ZStream {
public:
    using EndFunction = int (*)(z_streamp);

    explicit ZStream(EndFunction end) : end_(end) {}
    // zlib's internal state points back to its z_stream, so the struct must stay where it was
    // initialised.
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;
    ~ZStream() {
        // The end function may run only after a successful init, which callers report through
        // MarkInitialised.
        if (initialised_) end_(&stream_);
    }

    z_stream& get() { return stream_; }
    void MarkInitialised() { initialised_ = true; }

private:
    z_stream stream_{};
    EndFunction end_;
    bool initialised_ = false;
};

// zlib counts input in uInt; feed larger inputs in slices.
void FeedInput(z_stream& stream, std::span<const uint8_t>& remaining) {
    // Input that zlib has not yet consumed must not be replaced, or those bytes would be lost.
    if (stream.avail_in != 0 || remaining.empty()) return;
    const size_t slice = std::min<size_t>(remaining.size(), UINT_MAX);
    // zlib declares next_in without const but does not write through it.
    stream.next_in = const_cast<Bytef*>(remaining.data());
    stream.avail_in = static_cast<uInt>(slice);
    remaining = remaining.subspan(slice);
}

}  // namespace

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes) {
    ZStream holder(deflateEnd);
    z_stream& stream = holder.get();
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();  // the only way deflateInit2 fails with these constant arguments
    }
    holder.MarkInitialised();
    std::vector<uint8_t> output;
    std::span<const uint8_t> remaining = bytes;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        FeedInput(stream, remaining);
        const size_t written = output.size();
        output.resize(written + kChunkSize);
        // Set anew each round, because the resize may have moved the buffer.
        stream.next_out = output.data() + written;
        stream.avail_out = static_cast<uInt>(kChunkSize);
        // `remaining` is empty once the last slice is handed over, so Z_FINISH may come with input
        // still pending; it is repeated until zlib reports the end of the stream.
        status = deflate(&stream, remaining.empty() ? Z_FINISH : Z_NO_FLUSH);
        output.resize(written + kChunkSize - stream.avail_out);
    }
    return output;
}

std::optional<std::vector<uint8_t>> GzipDecompress(std::span<const uint8_t> compressed, size_t maxSize) {
    ZStream holder(inflateEnd);
    z_stream& stream = holder.get();
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    holder.MarkInitialised();
    std::vector<uint8_t> output;
    std::span<const uint8_t> remaining = compressed;
    while (true) {
        FeedInput(stream, remaining);
        const size_t written = output.size();
        // One byte past the cap tells "exactly maxSize" from "more than maxSize".
        const size_t roomLeft = maxSize - written;
        // Output never exceeds maxSize at this point, so the subtraction cannot wrap. With maxSize
        // 10 and nothing written, room is 11; the addition cannot overflow, as it happens only
        // below the chunk size.
        const size_t room = roomLeft < kChunkSize ? roomLeft + 1 : kChunkSize;
        output.resize(written + room);
        stream.next_out = output.data() + written;
        stream.avail_out = static_cast<uInt>(room);
        const int status = inflate(&stream, Z_NO_FLUSH);
        output.resize(written + room - stream.avail_out);
        // Tested before the end of the stream, since the last round may also be the one that
        // passes the cap.
        if (output.size() > maxSize) return std::nullopt;
        if (status == Z_STREAM_END) break;
        const bool inputExhausted = stream.avail_in == 0 && remaining.empty();
        if (status != Z_OK && status != Z_BUF_ERROR) return std::nullopt;
        // Z_BUF_ERROR means no progress was possible; while input remains, the next round supplies
        // a new slice or more room.
        if (status == Z_BUF_ERROR && inputExhausted) return std::nullopt;  // truncated
    }
    if (stream.avail_in != 0 || !remaining.empty()) return std::nullopt;  // bytes after the member
    return output;
}

}  // namespace engine
