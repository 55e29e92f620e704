/*
 * Checks asking the player for an image through a replaceable picker callback. Without a callback
 * the permission reads as denied and the pick ends empty. With one, the title and filter are
 * passed on, and its answer comes back through a result that the test awaits with the app.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/core/App.hpp"
#include "engine/core/GalleryPicker.hpp"
#include "tests/support/StepUntil.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using GalleryPickerTest = testing_support::AppTest;

TEST_F(GalleryPickerTest, WithoutAPickerThePermissionIsDeniedAndNothingIsPicked) {
    engine::GalleryPicker& picker = engine::Gallery();
    EXPECT_FALSE(picker.pickImage) << "none on a headless run";
    EXPECT_EQ(picker.permission(), engine::GalleryPermission::Denied);
    const auto picked = engine::PickImage("Select avatar", "image/*");
    // Complete without a single frame stepped, so a caller never waits for an answer that nobody
    // can give.
    ASSERT_TRUE(picked.IsCompleted());
    EXPECT_FALSE(picked.Result().has_value());
}

TEST_F(GalleryPickerTest, AnAnswerFromAnotherThreadReachesTheMainThreadOnce) {
    engine::GalleryPicker& picker = engine::Gallery();
    std::string askedTitle;
    std::string askedFilter;
    // Lives outside the callback so the test can join it; destroying a joinable std::thread would
    // end the program.
    std::thread answering;
    picker.pickImage = [&](const std::string& title, const std::string& filter,
                           engine::GalleryPicker::ImagePicked done) {
        askedTitle = title;
        askedFilter = filter;
        answering = std::thread([done] {
            done("/home/player/raft.png", {});
            // Whenever this second answer lands, the result has to stay the first path.
            done("/second/answer.png", {});
        });
    };
    EXPECT_EQ(picker.permission(), engine::GalleryPermission::Granted);
    const auto picked = engine::PickImage("Select avatar", "image/*");
    EXPECT_EQ(testing_support::AwaitResult(app(), picked),
              std::optional<std::string>("/home/player/raft.png"));
    answering.join();
    EXPECT_EQ(askedTitle, "Select avatar");
    EXPECT_EQ(askedFilter, "image/*");

    // Answers on the calling thread before returning. No path plus a text means failure: the
    // result is empty and the text is the last entry logged.
    picker.pickImage = [](const std::string&, const std::string&,
                          const engine::GalleryPicker::ImagePicked& done) {
        done(std::nullopt, "The desktop portal did not open the image picker");
    };
    const auto failed = engine::PickImage("Select avatar", "image/*");
    EXPECT_FALSE(testing_support::AwaitResult(app(), failed).has_value());
    EXPECT_EQ(log().captured().back().message, "The desktop portal did not open the image picker");
}

}  // namespace
