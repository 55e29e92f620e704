#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Files.hpp"
#include "engine/tasks/Task.hpp"

namespace engine::files {

// Whole-file reads and writes done off the main thread; the task resumes on the main thread in a
// later frame. A failure is a result (nullopt or false with `error` filled), never an exception.
struct AsyncReadResult {
    std::optional<std::vector<uint8_t>> bytes;
    std::string error;
};

struct AsyncWriteResult {
    bool ok = false;
    std::string error;
};

Task<AsyncReadResult> ReadAllBytesAsync(Path path);
// Writes atomically (temporary sibling, flush, rename) when `atomic`, else in place; either way the
// bytes are on disk when the task ends.
Task<AsyncWriteResult> WriteAllBytesAsync(Path path, std::vector<uint8_t> bytes, bool atomic = true);

}  // namespace engine::files
