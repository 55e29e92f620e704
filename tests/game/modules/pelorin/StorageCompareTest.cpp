/*
 * Checks how two storage snapshots are turned into lists of files to upload, download or delete,
 * and which listed paths are accepted. The snapshot with the higher version index wins, and on
 * equal indexes the local one does. The losing side is then made to mirror the winner, so only one
 * direction has work in any result. The two shared snapshots are constant, and a test that needs
 * another index changes a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/pelorin/storage/z_StorageSnapshot.hpp"

namespace {

using Pelorin::Storage::IsSafeStoragePath;
using Pelorin::Storage::z_StorageFileInfo;
using Pelorin::Storage::z_StorageSnapshot;
using Pelorin::Storage::z_StorageSnapshotCompareResult;

// Files are keyed by their path, so a path given twice keeps the last entry.
z_StorageSnapshot Snapshot(int32_t versionIndex, const std::vector<z_StorageFileInfo>& files) {
    z_StorageSnapshot snapshot{versionIndex, {}};
    for (const z_StorageFileInfo& file : files) snapshot.files[file.path] = file;
    return snapshot;
}

// Keeps the order of the list, so the comparisons below also check that results come sorted by
// path.
std::vector<std::string> Paths(const std::vector<z_StorageFileInfo>& files) {
    std::vector<std::string> paths;
    for (const z_StorageFileInfo& file : files) paths.push_back(file.path);
    return paths;
}

// Each row differs from its remote partner in one way only: size, hash, letter case of the hash,
// or being present on one side. The fields are path, hash, address and size.
const z_StorageSnapshot kLocal = Snapshot(3, {{"same", "AA", "", 2},
                                              {"resized", "AA", "", 2},
                                              {"rehashed", "AA", "", 2},
                                              {"recased", "AB", "", 2},
                                              {"local-only", "CC", "", 5}});
const z_StorageSnapshot kRemote = Snapshot(3, {{"same", "AA", "u1", 2},
                                               {"resized", "AA", "u2", 3},
                                               {"rehashed", "BB", "u3", 2},
                                               {"recased", "ab", "u4", 2},
                                               {"remote-only", "DD", "u5", 7}});

TEST(StorageCompareTest, EqualIndexesLetTheLocalSideWinByExactSizeAndHash) {
    const auto result = z_StorageSnapshotCompareResult::Compare(kLocal, kRemote);
    EXPECT_TRUE(result.localIsNewer);
    EXPECT_EQ(result.versionIndex, 3);
    // "recased" is listed because AB and ab count as different hashes: the comparison is by exact
    // text.
    EXPECT_EQ(Paths(result.uploadToRemote()),
              (std::vector<std::string>{"local-only", "recased", "rehashed", "resized"}));
    EXPECT_EQ(Paths(result.deleteFromRemote()), (std::vector<std::string>{"remote-only"}));
    EXPECT_TRUE(result.downloadToLocal().empty());
    EXPECT_TRUE(result.deleteFromLocal().empty());
    // Local sizes in list order: local-only 5, recased 2, rehashed 2, resized 2, together 11
    // bytes.
    EXPECT_EQ(result.CalculateUploadSize(), 5 + 2 + 2 + 2);
    EXPECT_EQ(result.GetDownloadCount(), 0u);
}

TEST(StorageCompareTest, AHigherRemoteIndexMirrorsTheRemoteSide) {
    z_StorageSnapshot remote = kRemote;
    remote.versionIndex = 4;
    const auto result = z_StorageSnapshotCompareResult::Compare(kLocal, remote);
    EXPECT_FALSE(result.localIsNewer);
    EXPECT_EQ(result.versionIndex, 4);
    EXPECT_EQ(Paths(result.downloadToLocal()),
              (std::vector<std::string>{"recased", "rehashed", "remote-only", "resized"}));
    EXPECT_EQ(result.downloadToLocal()[2].url, "u5") << "the newer side's entry";
    EXPECT_EQ(Paths(result.deleteFromLocal()), (std::vector<std::string>{"local-only"}));
    EXPECT_TRUE(result.uploadToRemote().empty());
    // Remote sizes count here, so "resized" adds 3 instead of its local 2: 2 + 2 + 7 + 3 = 14.
    EXPECT_EQ(result.CalculateDownloadSize(), 2 + 2 + 7 + 3);
}

TEST(StorageCompareTest, OnlyRemoteOnlyFilesGiveDeletionsAndNothingDifferentIsEmpty) {
    const z_StorageSnapshot local = Snapshot(2, {{"a", "AA", "", 1}});
    const auto deletions = z_StorageSnapshotCompareResult::Compare(
        local, Snapshot(2, {{"a", "AA", "u", 1}, {"b", "BB", "u", 1}}));
    EXPECT_TRUE(deletions.uploadToRemote().empty());
    EXPECT_EQ(Paths(deletions.deleteFromRemote()), (std::vector<std::string>{"b"}));
    // A deletion alone is still work, even with nothing to transfer.
    EXPECT_FALSE(deletions.IsEmpty());
    // The indexes differ here, 2 against 1, but the files are equal, so the result is empty: the
    // index alone causes no work.
    EXPECT_TRUE(z_StorageSnapshotCompareResult::Compare(local, Snapshot(1, {{"a", "AA", "u", 1}})).IsEmpty());
}

TEST(StorageCompareTest, ListedPathsMustStayInsideTheSyncedFolder) {
    // Refused are the empty path, an absolute one, parent steps at the start or in the middle, a
    // backslash, control characters and a length of 261. The accepted list below ends at exactly
    // 260.
    for (const std::string& path :
         std::vector<std::string>{"", "/etc/passwd", "../x", "a/../b", "a\\b", std::string("a\x01"),
                                  std::string("a\x7f"), std::string(261, 'a')})
        EXPECT_FALSE(IsSafeStoragePath(path)) << path;
    for (const std::string& path :
         {std::string("settings.json"), std::string("a/b/c.json"), std::string(260, 'a')})
        EXPECT_TRUE(IsSafeStoragePath(path)) << path;
}

}  // namespace
