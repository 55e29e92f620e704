/*
 * Checks how the image picker turns file addresses into local paths and what it reports when no
 * session bus can be reached. The second test changes the bus address of the whole process, so it
 * puts the old one back before its checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "engine/window/ImagePortal.hpp"

namespace {

TEST(ImagePortal, OnlyFileAddressesBecomeLocalPaths) {
    struct Row {
        std::string uri;
        std::optional<std::string> path;
    };
    // Escapes are decoded byte by byte, so %C3%A9 becomes the two UTF-8 bytes of one letter. A
    // cut-off escape (%2), a non-hex one (%zz) and an encoded null byte (%00) each refuse the
    // whole address.
    for (const Row& row :
         {Row{"file:///home/player/raft.png", "/home/player/raft.png"},
          Row{"file:///home/player/My%20Raft%C3%A9.png", "/home/player/My Raft\xc3\xa9.png"},
          Row{"file://localhost/tmp/a.jpg", "/tmp/a.jpg"}, Row{"https://host/a.png", std::nullopt},
          Row{"file://other/a.png", std::nullopt}, Row{"file:///a%2", std::nullopt},
          Row{"file:///a%zz", std::nullopt}, Row{"file:///a%00b", std::nullopt}, Row{"", std::nullopt}})
        EXPECT_EQ(engine::window::LocalPathOfFileUri(row.uri), row.path) << row.uri;
}

TEST(ImagePortal, WithoutASessionBusThePickAnswersNoneWithTheReason) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string before = saved ? saved : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/driftwood-bus", 1);
    std::promise<std::pair<std::optional<std::string>, std::string>> answered;
    engine::window::PickImageThroughPortal("Select avatar", "image/*",
                                           [&](std::optional<std::string> path, std::string problem) {
                                               answered.set_value({std::move(path), std::move(problem)});
                                           });
    // Blocks until the callback has answered, which keeps the promise it captures by reference
    // alive.
    const auto [path, problem] = answered.get_future().get();
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", before.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(path.has_value());
    EXPECT_TRUE(problem.starts_with("No session bus for the image picker")) << problem;
}

}  // namespace
