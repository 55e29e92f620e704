#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "BackendFixture.hpp"
#include "Secrets.hpp"
#include "StorageStore.hpp"

namespace {

using namespace backend_tests;

// The storage endpoints for one signed-in user.
class StorageTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        token_ = Access(NewUser());
    }

    httplib::Headers Headers(const std::string& commitId, const std::string& token) const {
        httplib::Headers headers{{"Authorization", "Bearer " + token}, {"X-Project-Id", kProjectId}};
        if (!commitId.empty()) headers.emplace("X-Commit-Id", commitId);
        return headers;
    }

    std::string Commit(const std::string& token = {}) {
        const httplib::Result created = Call("POST", "/storage/api/commit/create", Token(token));
        EXPECT_EQ(created->status, 200);
        return Body(created)["id"];
    }
    httplib::Result Finish(const std::string& what, const std::string& commitId,
                           const std::string& token = {}) {
        httplib::Client client("127.0.0.1", Port());
        return client.Post("/storage/api/commit/" + what, Headers(commitId, Token(token)), "",
                           "application/json");
    }
    int Apply(const std::string& commitId) {
        const httplib::Result applied = Finish("apply", commitId);
        EXPECT_EQ(applied->status, 200) << applied->body;
        return Body(applied)["versionIndex"];
    }
    httplib::Result Put(const std::string& commitId, const std::string& path, std::string bytes,
                        std::string sha256 = {}) {
        if (sha256.empty()) sha256 = Sha256Hex(bytes);
        httplib::Client client("127.0.0.1", Port());
        const httplib::MultipartFormDataItems items{
            {"file", std::move(bytes), "file", "application/octet-stream"},
            {"clientPath", path, "", ""},
            {"fileSha256", sha256, "", ""}};
        return client.Put("/storage/api/upload", Headers(commitId, token_), items);
    }
    httplib::Result Remove(const std::string& commitId, const std::string& path) {
        httplib::Client client("127.0.0.1", Port());
        const std::string form =
            "--cut\r\nContent-Disposition: form-data; name=\"clientPath\"\r\n\r\n" + path + "\r\n--cut--\r\n";
        return client.Delete("/storage/api/upload", Headers(commitId, token_), form,
                             "multipart/form-data; boundary=cut");
    }
    json Version(const std::string& which, const std::string& token = {}) {
        const httplib::Result version = Call("GET", "/storage/api/version/" + which, Token(token));
        return version->status == 200 ? Body(version) : json(version->status);
    }
    // The listing's files by path: size, hash and the bytes fetched without any header.
    std::map<std::string, std::string> Files(const json& version) {
        std::map<std::string, std::string> files;
        for (const json& file : version["files"]) {
            const std::string url = file["url"];
            EXPECT_TRUE(std::regex_match(url, std::regex(Url() + "/storage/files/[0-9a-f]{32}"))) << url;
            httplib::Client client("127.0.0.1", Port());
            const httplib::Result bytes = client.Get(PathOf(url));
            EXPECT_EQ(bytes->status, 200);
            EXPECT_EQ(file["size"], bytes->body.size());
            EXPECT_EQ(file["sha256"], Sha256Hex(bytes->body));
            files[file["clientPath"]] = bytes->body;
        }
        return files;
    }

    std::string Token(const std::string& token) const { return token.empty() ? token_ : token; }
    static std::string PathOf(const std::string& url) { return url.substr(url.find("/storage/files/")); }

    std::string token_;
};

using FileMap = std::map<std::string, std::string>;

TEST_F(StorageTest, ACommitMakesTheNextVersionFromTheLatestWithItsDeletionsAndUploads) {
    EXPECT_EQ(Body(Call("GET", "/storage/api/version/latest/index", token_))["versionIndex"], 0);
    EXPECT_EQ(Version("0")["files"], json::array());
    EXPECT_EQ(Version("latest")["versionIndex"], 0);

    const std::string first = Commit();
    EXPECT_EQ(Put(first, "settings.json", "one")->status, 200);
    EXPECT_EQ(Put(first, "dir/currencies.json", "coins")->status, 200);
    EXPECT_EQ(Apply(first), 1);
    EXPECT_EQ(Files(Version("1")), (FileMap{{"dir/currencies.json", "coins"}, {"settings.json", "one"}}));

    const std::string second = Commit();
    EXPECT_EQ(Remove(second, "settings.json")->status, 200);
    EXPECT_EQ(Put(second, "dir/currencies.json", "more coins")->status, 200);
    EXPECT_EQ(Put(second, "dir/currencies.json", "most coins")->status, 200);
    EXPECT_EQ(Apply(second), 2);
    const json latest = Version("latest");
    EXPECT_EQ(latest["versionIndex"], 2);
    EXPECT_EQ(Files(latest), (FileMap{{"dir/currencies.json", "most coins"}}));
    EXPECT_EQ(Files(Version("1")), (FileMap{{"dir/currencies.json", "coins"}, {"settings.json", "one"}}));
    EXPECT_EQ(Finish("apply", second)->status, 409) << "an applied commit is closed";
    EXPECT_EQ(Version("3"), json(404));
}

TEST_F(StorageTest, OneOpenCommitPerUserAndARollbackDropsItsFiles) {
    const std::string dropped = Commit();
    ASSERT_EQ(Put(dropped, "a.txt", "dropped")->status, 200);
    const std::string open = Commit();
    EXPECT_EQ(Put(dropped, "b.txt", "late")->status, 409);
    EXPECT_EQ(Finish("apply", dropped)->status, 409);
    ASSERT_EQ(Put(open, "b.txt", "kept")->status, 200);
    EXPECT_EQ(Apply(open), 1);
    EXPECT_EQ(Files(Version("latest")), (FileMap{{"b.txt", "kept"}}));

    const std::string rolledBack = Commit();
    ASSERT_EQ(Put(rolledBack, "b.txt", "changed")->status, 200);
    EXPECT_EQ(Finish("rollback", rolledBack)->status, 200);
    EXPECT_EQ(Finish("apply", rolledBack)->status, 409);
    EXPECT_EQ(Files(Version("latest")), (FileMap{{"b.txt", "kept"}}));
}

TEST_F(StorageTest, NoUserReachesAnothersCommitOrVersions) {
    const std::string mine = Commit();
    ASSERT_EQ(Put(mine, "a.txt", "mine")->status, 200);
    const std::string other = Access(NewUser());
    EXPECT_EQ(Finish("apply", mine, other)->status, 409);
    EXPECT_EQ(Finish("rollback", mine, other)->status, 409);
    EXPECT_EQ(Apply(mine), 1);
    EXPECT_EQ(Version("1", other), json(404));
    EXPECT_EQ(Version("latest", other)["files"], json::array());
    EXPECT_EQ(Call("GET", "/storage/api/version/latest", "")->status, 401);
    EXPECT_EQ(Call("GET", "/storage/api/version/latest", token_, {}, false)->status, 403);
    EXPECT_EQ(Call("GET", "/storage/files/" + std::string(32, '0'), "", {}, false)->status, 404);
}

TEST_F(StorageTest, UnsafePathsWrongHashesAndOtherCommitsAreRefused) {
    const std::string commit = Commit();
    for (const std::string& path :
         std::vector<std::string>{"", "/etc/passwd", "../x", "a/../b", "a..b", "a\\b",
                                  std::string("a\x01") + "b", std::string("a\x7f"), std::string(261, 'a')}) {
        EXPECT_EQ(Put(commit, path, "bytes")->status, 400) << path;
        EXPECT_EQ(Remove(commit, path)->status, 400) << path;
    }
    EXPECT_EQ(Put(commit, std::string(260, 'a'), "bytes")->status, 200);
    EXPECT_EQ(Put(commit, "a.txt", "bytes", Sha256Hex("other bytes"))->status, 400);
    std::string upper = Sha256Hex("bytes");
    for (char& digit : upper) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    EXPECT_EQ(Put(commit, "upper.txt", "bytes", upper)->status, 200);
    EXPECT_EQ(Put("", "b.txt", "bytes")->status, 409);
    EXPECT_EQ(Put("not-a-commit", "b.txt", "bytes")->status, 409);
    EXPECT_EQ(Remove("", "b.txt")->status, 409);
    EXPECT_EQ(Apply(commit), 1);
    const json files = Version("1")["files"];
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1]["sha256"], upper) << "the hash as the client sent it";
}

TEST_F(StorageTest, TheLastTenVersionsAreKeptAndSurviveARestart) {
    std::string firstUrl;
    for (int version = 1; version <= 12; ++version) {
        const std::string commit = Commit();
        ASSERT_EQ(Put(commit, "n.txt", std::to_string(version))->status, 200);
        ASSERT_EQ(Apply(commit), version);
        if (version == 1) firstUrl = Version("1")["files"][0]["url"];
    }
    Restart();
    EXPECT_EQ(Body(Call("GET", "/storage/api/version/latest/index", token_))["versionIndex"], 12);
    EXPECT_EQ(Version("2"), json(404));
    EXPECT_EQ(Files(Version("3")), (FileMap{{"n.txt", "3"}}));
    EXPECT_EQ(Files(Version("latest")), (FileMap{{"n.txt", "12"}}));
    httplib::Client client("127.0.0.1", Port());
    EXPECT_EQ(client.Get(PathOf(firstUrl))->status, 404) << "a dropped version's file is gone";
}

TEST_F(StorageTest, AFileHasAtMostSixtyFourMebibytesAndAUserTwoHundredFiftySix) {
    const std::string commit = Commit();
    const std::string full(StorageStore::kMaxFile, 'x');
    EXPECT_EQ(Put(commit, "big", full + "x")->status, 413);
    for (int file = 0; file < 4; ++file)
        ASSERT_EQ(Put(commit, "f" + std::to_string(file), full)->status, 200);
    EXPECT_EQ(Put(commit, "one-more", "x")->status, 413);
    EXPECT_EQ(Put(commit, "f0", "small")->status, 200) << "a replaced upload no longer counts";
    EXPECT_EQ(Put(commit, "one-more", "x")->status, 200);
}

}  // namespace
