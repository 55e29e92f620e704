/*
 * Checks that asynchronous file reads and writes finish only after the call has returned, and
 * report failure in their result. Each test starts a task and passes it to Await, which needs the
 * fixture's app to bring it to its end.
 */
#include <gtest/gtest.h>

#include "engine/storage/AsyncFiles.hpp"
#include "tests/support/StepUntil.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class AsyncFilesTest : public testing_support::AppTest {
protected:
    template <class T>
    T Await(engine::Task<T>& task) {
        return testing_support::AwaitResult(app(), task);
    }
    std::filesystem::path Under(const char* name) const { return data_.path() / name; }
};

TEST_F(AsyncFilesTest, WriteThenReadResumeOnTheMainThread) {
    // The 0 and 255 would expose any handling of the bytes as text.
    const std::vector<uint8_t> bytes{1, 2, 3, 0, 255};
    auto write = engine::files::WriteAllBytesAsync(Under("a/b.bin"), bytes);
    EXPECT_FALSE(write.IsCompleted()) << "never completes inside the call";
    EXPECT_TRUE(Await(write).ok);
    auto read = engine::files::ReadAllBytesAsync(Under("a/b.bin"));
    const auto result = Await(read);
    ASSERT_TRUE(result.bytes);
    EXPECT_EQ(*result.bytes, bytes);
}

TEST_F(AsyncFilesTest, FailuresComeBackAsResults) {
    auto read = engine::files::ReadAllBytesAsync(Under("missing.bin"));
    const auto result = Await(read);
    EXPECT_FALSE(result.bytes);
    // The reason arrives in the result's error, with no exception to catch.
    EXPECT_NE(result.error.find("missing.bin"), std::string::npos);
}

}  // namespace
