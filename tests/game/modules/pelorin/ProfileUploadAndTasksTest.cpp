/*
 * Tests the profile and upload services of a started client, then the helpers that guard tasks
 * against failures. The service tests run the client's whole start first, against a fake backend
 * or a dead address, and then read what the services hold or what the backend saw. The helper
 * tests need no client: they use two small tasks that fail on a later frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"
#include "tests/support/StepUntil.hpp"

namespace pelorin_test {
namespace {

using ProfileTest = PelorinTest;

TEST_F(ProfileTest, AnAnswerWithoutANameLeavesTheProfileWithout) {
    FakeBackend backend;
    backend.answerName = false;
    Started(backend.url());
    EXPECT_FALSE(Client().profile->playerProfile().name.has_value());
    EXPECT_EQ(Client().profile->playerProfile().id, "u-1");
}

TEST_F(ProfileTest, OfflineANewFolderHasAProfileNamedPlayerWithTheAccountsId) {
    // Starting and stopping a server gives a well-formed address where nobody listens any more, so
    // the client starts as if the backend were down.
    engine::http::LocalHttpServer closed;
    closed.Start();
    const std::string url = closed.Url("");
    closed.Stop();
    Started(url);
    const Pelorin::Profile::z_PlayerProfile& profile = Client().profile->playerProfile();
    EXPECT_EQ(profile.name, "Player");
    EXPECT_EQ(profile.id, Account().playerId);
    EXPECT_FALSE(profile.avatarUrl.has_value());
}

TEST_F(ProfileTest, AChangeRaisesTheEventOnlyWhenTheBackendTookIt) {
    FakeBackend backend;
    Started(backend.url());
    int changes = 0;
    Client().profile->onProfileChanged.Subscribe([&] { ++changes; });
    testing_support::StepUntilDone(app(), Client().profile->SetName("Sailor"));
    EXPECT_EQ(Client().profile->playerProfile().name, "Sailor");
    EXPECT_EQ(changes, 1);
    // From here the change cannot succeed. The error reaches the caller through the task, while
    // the old name and the count of one show that neither the profile nor the event moves ahead of
    // the backend's answer.
    backend.profileStatus = 500;
    Client().profile->api->baseUrl = backend.url() + "/missing";
    const engine::Task<> failed = Client().profile->SetName("Other");
    testing_support::StepUntilDone(app(), failed);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(Client().profile->playerProfile().name, "Sailor");
    EXPECT_EQ(changes, 1);
}

TEST_F(ProfileTest, AnUploadSendsOneFilePartOfTypePngAndAnswersTheAddress) {
    FakeBackend backend;
    Started(backend.url());
    const std::vector<uint8_t> jpeg{0xff, 0xd8, 0xff, 0xe0};
    EXPECT_EQ(testing_support::AwaitResult(app(), Client().upload->UploadImage(jpeg, "avatar.jpg")),
              "http://127.0.0.1/image/picture");
    const std::vector<SeenRequest> uploads = backend.SeenAt("/upload/api/image");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].method, "PUT");
    EXPECT_EQ(uploads[0].fileName, "avatar.jpg");
    // The part's type is fixed and does not follow the file name, which ends in .jpg.
    EXPECT_EQ(uploads[0].fileContentType, "image/png");
    EXPECT_EQ(uploads[0].authorization, "Bearer access-again");
    // The overload that reads from a path: a file that is not there faults the returned task.
    const engine::Task<std::string> missing =
        Client().upload->UploadImage((data_.path() / "none.jpg").string());
    testing_support::StepUntilDone(app(), missing);
    EXPECT_TRUE(missing.IsFaulted());
}

// Waits a frame before throwing, so the failure comes after the caller already holds the task,
// which leaves a moment to see the work as running.
engine::Task<> Failing() {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("the step failed");
}

engine::Task<int> FailingNumber() {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("no number");
}

using TaskHelpersTest = PelorinTest;

TEST_F(TaskHelpersTest, AFailingStepLeavesOneErrorAndAnswersTheDefault) {
    const engine::Task<> ignored = z_TaskExtension::IgnoreErrors(Failing());
    testing_support::StepUntilDone(app(), ignored);
    EXPECT_TRUE(ignored.IsCompletedSuccessfully());
    // The value of a failed number task is int's default, zero. Each of the two swallowed failures
    // logs one error, hence two below.
    EXPECT_EQ(testing_support::AwaitResult(app(), z_TaskExtension::IgnoreErrors(FailingNumber())), 0);
    EXPECT_EQ(Errors(), 2);
}

TEST_F(TaskHelpersTest, AnAsyncButtonIsOffWhileItsActionRunsAndOnAgainAfterAFailure) {
    engine::ui::Button& button = engine::SceneObject::Create("Button").AddComponent<engine::ui::Button>();
    int runs = 0;
    // The lambda is a plain function that hands on a task, so `runs` goes up inside Raise itself
    // and can be read without a step.
    z_TaskExtension::AddAsyncListener(button, [&]() -> engine::Task<> {
        ++runs;
        return Failing();
    });
    button.onClick().Raise();
    EXPECT_FALSE(button.interactable());
    button.onClick().Raise();
    EXPECT_EQ(runs, 1) << "a second click meanwhile is nothing";
    // Enough frames for the action to resume, throw and give the button back. The failure must not
    // leave it off, or the last click would not count as run two.
    app().Step(3);
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(Errors(), 1);
    button.onClick().Raise();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace pelorin_test
