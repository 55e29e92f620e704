#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace durability_test {

// Records every fsync of this process while it lives, as the path of what was flushed (this test
// executable stands in for the C library's fsync and passes each call on).
class SyncRecorder {
public:
    SyncRecorder();
    ~SyncRecorder();
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    // The flushed paths in the order of the calls.
    std::vector<std::filesystem::path> synced() const;
};

}  // namespace durability_test
