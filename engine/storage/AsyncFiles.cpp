#include "engine/storage/AsyncFiles.hpp"

#include <chrono>
#include <future>

#include "engine/tasks/Waits.hpp"

namespace engine::files {
namespace {

// Runs `work` on its own thread and waits for it a frame at a time, so the caller always resumes
// in a later frame whatever the thread's speed. The work touches only its own copies, never the app.
template <class Result, class Work>
Task<Result> OffMainThread(Work work) {
    std::future<Result> pending = std::async(std::launch::async, std::move(work));
    co_await WaitUntil(
        [&pending] { return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return pending.get();
}

}  // namespace

Task<AsyncReadResult> ReadAllBytesAsync(Path path) {
    return OffMainThread<AsyncReadResult>([path = std::move(path)] {
        AsyncReadResult result;
        result.bytes = ReadAllBytes(path, &result.error);
        return result;
    });
}

Task<AsyncWriteResult> WriteAllBytesAsync(Path path, std::vector<uint8_t> bytes, bool atomic) {
    return OffMainThread<AsyncWriteResult>([path = std::move(path), bytes = std::move(bytes), atomic] {
        AsyncWriteResult result;
        result.ok = atomic ? WriteAllBytesAtomic(path, bytes, &result.error)
                           : WriteAllBytesDurable(path, bytes, &result.error);
        return result;
    });
}

}  // namespace engine::files
