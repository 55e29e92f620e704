#include "engine/storage/DataFolderClaim.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace engine::storage_test {

using testing_support::TempFolderTest;
namespace {

using DataFolderClaimTest = TempFolderTest;

// What another process finds when it tries to claim `folder`: 0 when it got the claim, 1 when it
// was refused with the message that names the other game, 2 for any other refusal.
int ClaimInAnotherProcess(const files::Path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::string error;
        const bool claimed = DataFolderClaim::Take(folder, &error).has_value();
        ::_exit(claimed ? 0 : error.find("another running game holds it") != std::string::npos ? 1 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DataFolderClaimTest, AppsOfOneProcessShareTheFolderAndAnotherProcessIsRefused) {
    std::optional<DataFolderClaim> first = DataFolderClaim::Take(root());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->first());
    std::optional<DataFolderClaim> second = DataFolderClaim::Take(Under("."));
    ASSERT_TRUE(second) << "a second app of this process on the same folder";
    EXPECT_FALSE(second->first());
    EXPECT_EQ(ClaimInAnotherProcess(root()), 1);

    first.reset();
    EXPECT_EQ(ClaimInAnotherProcess(root()), 1) << "the second app still holds it";
    second.reset();
    EXPECT_EQ(ClaimInAnotherProcess(root()), 0) << "free once every app has gone";
    EXPECT_TRUE(DataFolderClaim::Take(root())->first());
}

TEST_F(DataFolderClaimTest, AMovedClaimIsReleasedOnce) {
    std::optional<DataFolderClaim> claim = DataFolderClaim::Take(root());
    ASSERT_TRUE(claim);
    DataFolderClaim moved = std::move(*claim);
    claim.reset();
    EXPECT_EQ(ClaimInAnotherProcess(root()), 1) << "the moved claim still holds the folder";
}

TEST_F(DataFolderClaimTest, OnlyTheFirstClaimClearsStaleTemporaryFiles) {
    ASSERT_TRUE(files::WriteAllText(Under("Game/.dwtmp-abc123"), "left by a killed run"));
    std::optional<DataFolderClaim> running = ClaimDataFolder(root());
    ASSERT_TRUE(running);
    EXPECT_FALSE(files::Exists(Under("Game/.dwtmp-abc123")));

    ASSERT_TRUE(files::WriteAllText(Under("Game/.dwtmp-def456"), "a write of the running app"));
    EXPECT_TRUE(ClaimDataFolder(root()));
    EXPECT_TRUE(files::Exists(Under("Game/.dwtmp-def456"))) << "another app here may be writing it";
}

TEST_F(DataFolderClaimTest, AFolderThatCannotBeMadeIsReported) {
    ASSERT_TRUE(files::WriteAllText(Under("file"), "x"));
    std::string error;
    EXPECT_FALSE(DataFolderClaim::Take(Under("file/data"), &error));
    EXPECT_NE(error.find("file/data"), std::string::npos) << error;
}

// Runs `claim` in another process that cannot write `folder` (made read-only for it: a root test
// process drops to the unprivileged "nobody" first) and gives its exit code.
int InReadOnlyProcess(const files::Path& folder, const std::function<int()>& claim) {
    ::chmod(folder.c_str(), 0555);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(9);
        ::_exit(claim());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0755);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// 0: claimed read-only, and a second game that cannot write the folder either is refused while
// this one runs; 1: refused for another game; 2: refused otherwise; 3: claimed as writable; 4: the
// second game was not refused.
int ClaimReadOnly(const files::Path& folder) {
    std::string error;
    const auto claim = DataFolderClaim::Take(folder, &error);
    if (!claim) return error.find("another running game holds it") != std::string::npos ? 1 : 2;
    if (!claim->readOnly()) return 3;
    return ClaimInAnotherProcess(folder) == 1 ? 0 : 4;
}

TEST_F(DataFolderClaimTest, AFolderThatCannotBeWrittenIsClaimedReadOnlyAndStillRefusesASecondGame) {
    const auto readOnlyGame = [this] {
        return InReadOnlyProcess(root(), [this] { return ClaimReadOnly(root()); });
    };
    EXPECT_EQ(readOnlyGame(), 0) << "without a lock file";
    std::optional<DataFolderClaim> writer = DataFolderClaim::Take(root());
    ASSERT_TRUE(writer);
    EXPECT_FALSE(writer->readOnly());
    EXPECT_EQ(readOnlyGame(), 1) << "the running game holds the lock file";
    writer.reset();
    EXPECT_EQ(readOnlyGame(), 0) << "with the lock file";
}

}  // namespace
}  // namespace engine::storage_test
