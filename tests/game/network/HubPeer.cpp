/*
 * Builds a complete game around its own app for each peer, and steps two of them in one process
 * against one server process. Objects are created in whichever app is current, so the accessors
 * pass through app(), which switches to the peer's own app first. HubTest starts the server before
 * the peers, whose network managers need its url, and ends them in the opposite order. The waiting
 * helpers all advance through StepBoth, which steps A, then B, sleeps until the next frame is due
 * and leaves A current.
 */
#include "HubPeer.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "content/network/HubContent.hpp"
#include "content/player/PlayerBodies.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "tests/support/PieceServices.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {

HubPeer::HubPeer(const std::string& url)
    : app_(std::make_unique<engine::App>(testing_support::TestAppOptions(folder_.path()))) {
    // Capture starts before anything is created, so Log and Logged also see what the setup itself
    // writes.
    app_->log().SetStderr(false);
    app_->log().StartCapture();
    // SceneObject::Create below takes no app, so without this the second peer's objects would land
    // in the first peer's game.
    app_->MakeCurrent();
    testing_support::MakePieceServices(*app_);
    content::RegisterPlayerBodies(*app_);
    content::RegisterHubTemplates(*app_);
    AssetsPreloader& preloader = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
    preloader.registry->customizationObjects = content::PlayerBodyAssets();
    preloader.AddDownloaderService();
    save_ = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    save_->SavingData.ResetSave();
    save_->SavingData.floorLastId = 1;  // as after the hub's fresh world, whose starting floor took 0
    save_->initialized = true;
    engine::SceneObject& hub = engine::SceneObject::Create("Hub");
    network_ = hub.AddComponent<z_NetworkManager>();
    // The test decides when to connect, which lets it place the body or change settings before the
    // first position is sent.
    network_->autoConnectOnStart = false;
    network_->urlRemote = url;
    buildings_ = hub.AddComponent<z_BuildingNetworkManager>();
    phantoms_ = hub.AddComponent<z_NetworkPlayerPhantomManager>();
    phantoms_->phantomTemplate = content::kHubPhantomTemplate;
    body_ = engine::SceneObject::Create("Body").AddComponent<z_NetworkPlayer>();
}

HubPeer::~HubPeer() {
    // The other peer's app may be current at this point, and this one's objects should be torn
    // down with their own app in place.
    app_->MakeCurrent();
    app_.reset();
}

engine::App& HubPeer::app() {
    app_->MakeCurrent();
    return *app_;
}

SaveLoadManager& HubPeer::save() {
    // Called only for its side effect of making this peer's app current; the same goes for the
    // accessors below.
    app();
    return *save_;
}

z_NetworkManager& HubPeer::network() {
    app();
    return *network_;
}

z_BuildingNetworkManager& HubPeer::buildings() {
    app();
    return *buildings_;
}

z_NetworkPlayerPhantomManager& HubPeer::phantoms() {
    app();
    return *phantoms_;
}

z_NetworkPlayer& HubPeer::body() {
    app();
    return *body_;
}

BasePoolingBuilding& HubPeer::Place(BuildItemId type, const engine::Vector3& position, int32_t parentId) {
    app();
    BasePoolingBuilding* piece =
        Torvane::Building::z_BuildingHelper::Build(type, position, engine::Vector3{0.0f}, parentId);
    // A thrown error ends the test here, as the ASSERT macros cannot be used in a function that
    // returns a value.
    if (!piece) throw std::runtime_error("the piece did not build");
    piece->OnBuildHammer();
    buildings_->OnPlayerPlacedBuilding(*piece);
    return *piece;
}

BasePoolingBuilding* HubPeer::Piece(int32_t id) {
    app();
    return BasePoolingBuilding::GetById(id);
}

// Searches the saved building graph, while Piece looks among the live pieces, so a test can check
// both sides of the same id. Nodes without data are passed over, and an unknown id gives null.
SavingBuildableItem* HubPeer::Record(int32_t id) {
    app();
    for (const NodeBuilding& node : save_->SavingData.GetBuildingGraph(false))
        if (node.data && node.data->id == id) return node.data;
    return nullptr;
}

size_t HubPeer::LivePieces() {
    app();
    size_t count = 0;
    // The cache can hold empty entries, so its size alone would count too many.
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece) ++count;
    return count;
}

z_NetworkPlayerPhantom* HubPeer::PhantomOf(const std::string& socketId) {
    app();
    // Uses find because operator[] would add an empty entry and spoil later checks of the map's
    // size.
    const auto found = phantoms_->phantoms.find(socketId);
    return found == phantoms_->phantoms.end() ? nullptr : found->second.get();
}

std::string HubPeer::Log() {
    std::string text;
    for (const engine::LogEntry& entry : app().log().captured()) text += entry.message + "\n";
    return text;
}

bool HubPeer::Logged(const std::string& text, engine::LogLevel level) {
    return app().log().Contains(text, level);
}

void HubTest::SetUp() {
    server_ = std::make_unique<testing_support::HubServerProcess>();
    a_ = std::make_unique<HubPeer>(server_->url());
    b_ = std::make_unique<HubPeer>(server_->url());
}

void HubTest::TearDown() {
    b_.reset();
    a_.reset();
    server_.reset();
}

void HubTest::StepBoth() {
    a_->app().Step();
    b_->app().Step();
    // Once a socket is open the games keep real time: the server limits each client's events per
    // second, and the frames' time is what paces the position sends.
    const bool online = a_->network().networkId() || b_->network().networkId();
    const auto now = std::chrono::steady_clock::now();
    // The 33 ms run from the end of the steps: if both took 7 ms, frames start at least 40 ms
    // apart, and a late frame is not made up by shorter ones. One peer with an id is enough to
    // keep this pace, so it holds after the other leaves. Before that, 1 ms keeps the waiting
    // short.
    nextFrame_ = online ? std::max(nextFrame_, now) + std::chrono::milliseconds(33)
                        : now + std::chrono::milliseconds(1);
    std::this_thread::sleep_until(nextFrame_);
    a_->app();
}

// The condition is tested before any step, so one that already holds costs no frame. A is made
// current before each test, because the condition may itself have switched to B.
bool HubTest::StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        a_->app();
        if (done()) return true;
        StepBoth();
    }
    // The last step may have met the condition just as the time ran out, so it is looked at once
    // more.
    a_->app();
    return done();
}

void HubTest::StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepBoth();
}

void HubTest::ConnectBoth() {
    a_->network().Connect();
    b_->network().Connect();
    // On a timeout the assertion leaves only this function, with both logs in its message.
    ASSERT_TRUE(StepUntil([&] { return a_->network().isConnected() && b_->network().isConnected(); }))
        << a_->Log() << b_->Log();
}

}  // namespace network_test
