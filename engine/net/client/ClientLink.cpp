/*
 * Takes the client from Disconnected through an optional region ping, Connecting and
 * Authenticating to ConnectedToMaster, and back. Connect only starts this; Receive moves it
 * forward on each call, and AfterReceive then raises the disconnect callback and sends pings.
 * Every loss of a link goes through ConnectionLost, which resets the shared context and leaves a
 * flag for AfterReceive instead of calling the targets itself. The welcome and the pongs maintain
 * an offset from the local steady clock to the server's.
 */
#include "engine/net/client/ClientLink.hpp"

#include <chrono>

#include "engine/core/App.hpp"
#include "engine/net/MilliClock.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

using namespace protocol;

constexpr double kPingIntervalMs = 1000.0;

// The steady clock never jumps back, but its starting point is arbitrary, so these times mean
// something only as differences or together with serverOffsetMs_.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Empty when the application has no persistent folder; callers then neither read nor write a
// summary.
std::filesystem::path SummaryPath() {
    const std::string& folder = App::Current().application().persistentDataPath;
    return folder.empty() ? std::filesystem::path()
                          : std::filesystem::path(folder) / "Network" / "BestRegion.txt";
}

const char* PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Console:
            return "Console";
        case RuntimePlatform::Editor:
            return "Editor";
    }
    return "Unknown";
}

}  // namespace

ClientLink::ClientLink(ClientContext& context, std::function<void()> onLost)
    : context_(context), onLost_(std::move(onLost)) {
    settings_.appVersion = App::Current().application().version;
}

std::string ClientLink::bestRegionSummary() const {
    const auto path = SummaryPath();
    if (path.empty()) return {};
    return files::ReadAllText(path).value_or("");
}

void ClientLink::ResetBestRegionSummary() {
    const auto path = SummaryPath();
    if (!path.empty()) files::DeleteFile(path);
}

// Starts connecting and returns without waiting. Started means only that the attempt began: a link
// that cannot be opened is reported later through OnDisconnected.
ConnectAnswer ClientLink::Connect() {
    if (context_.IsConnected()) return ConnectAnswer::AlreadyConnected;
    if (context_.state != ClientState::Disconnected) {
        LogWarning("Connect: a connection is already being made");
        return ConnectAnswer::Refused;
    }
    disconnectCause_ = DisconnectCause::None;
    // A callback still pending from an earlier disconnect is dropped by a new attempt.
    pendingDisconnectCallback_ = false;
    // The state stays Disconnected on these paths; the cause is stored and the callback is raised
    // by the next AfterReceive, not from inside Connect.
    auto fail = [this](DisconnectCause cause, const std::string& reason) {
        LogError("Connect: " + reason);
        disconnectCause_ = cause;
        pendingDisconnectCallback_ = true;
        return ConnectAnswer::Refused;
    };
    if (!connector_ || settings_.regions.empty())
        return fail(DisconnectCause::InvalidSettings, "no regions to connect to");
    if (settings_.protocol == TransportProtocol::Tcp && !connector_->Supports(TransportProtocol::Tcp) &&
        !loggedTransport_) {
        loggedTransport_ = true;
        LogInfo("The room service runs over UDP only; the TCP transport setting is ignored");
    }

    std::vector<RegionEndpoint> candidates;
    // An empty filter admits every region.
    for (const auto& region : settings_.regions)
        if (regionFilter_.empty() || std::count(regionFilter_.begin(), regionFilter_.end(), region.code) > 0)
            candidates.push_back(region);
    // Returns a pointer into candidates, valid only during this call.
    auto byCode = [&](const std::string& code) -> const RegionEndpoint* {
        for (const auto& region : candidates)
            if (region.code == code) return &region;
        return nullptr;
    };

    if (!settings_.fixedRegion.empty()) {
        // The fixed region is looked up among the filtered candidates, so with fixed region "us"
        // and a filter of only "eu" the answer is InvalidRegion.
        const RegionEndpoint* fixed = byCode(settings_.fixedRegion);
        if (!fixed)
            return fail(DisconnectCause::InvalidRegion, "unknown region '" + settings_.fixedRegion + "'");
        StartConnection(*fixed);
        return ConnectAnswer::Started;
    }
    if (candidates.empty()) return fail(DisconnectCause::InvalidRegion, "the region filter leaves no region");
    // A remembered best region saves the ping round, but only while it is still configured and
    // passes the filter. Otherwise the regions are pinged again.
    if (const RegionEndpoint* stored = byCode(BestRegionOfSummary(bestRegionSummary()))) {
        StartConnection(*stored);
        return ConnectAnswer::Started;
    }
    context_.state = ClientState::PingingRegions;
    regionPicker_ = std::make_unique<RegionPicker>(*connector_, candidates, NowMs());
    return ConnectAnswer::Started;
}

void ClientLink::FinishRegionPing() {
    const RegionEndpoint* best = regionPicker_->best();
    if (!best) {
        regionPicker_.reset();
        ConnectionLost(DisconnectCause::ServerUnreachable);
        return;
    }
    // Copied because best may point into the picker, which is destroyed before the connection
    // starts.
    const RegionEndpoint chosen = *best;
    const auto path = SummaryPath();
    // Stored so that the next Connect can skip the pinging.
    if (!path.empty()) files::WriteAllText(path, regionPicker_->Summary());
    regionPicker_.reset();
    StartConnection(chosen);
}

void ClientLink::StartConnection(const RegionEndpoint& region) {
    context_.connection = connector_->Open(region.endpoint);
    if (!context_.connection) {
        LogError("Connect: cannot open '" + region.endpoint + "'");
        ConnectionLost(DisconnectCause::ServerUnreachable);
        return;
    }
    currentRegion_ = region.code;
    context_.state = ClientState::Connecting;
}

void ClientLink::Disconnect() {
    if (context_.state == ClientState::Disconnected) return;
    if (context_.connection) {
        // Flushed before closing so that messages already queued get their chance to leave.
        context_.connection->Flush();
        context_.connection->Close();
    }
    ConnectionLost(DisconnectCause::DisconnectByClientLogic);
}

// Common end of every link, also of one that never opened. The connection is gone before onLost_
// runs, while the state still has its old value and changes only afterwards.
void ClientLink::ConnectionLost(DisconnectCause cause) {
    regionPicker_.reset();
    context_.connection.reset();
    onLost_();
    context_.state = ClientState::Disconnected;
    currentRegion_.clear();
    disconnectCause_ = cause;
    pendingDisconnectCallback_ = true;
}

void ClientLink::Receive(const std::string& nickName, const std::function<void(const Bytes&)>& handle) {
    // Finishing the ping may open the connection or end the attempt, so the connection is checked
    // only after it.
    if (regionPicker_ && regionPicker_->Step(NowMs())) FinishRegionPing();
    if (!context_.connection) return;
    Connection* connection = context_.connection.get();
    // Leaving Connecting here makes sure the hello goes out once per connection.
    if (context_.state == ClientState::Connecting && connection->status() == ConnectionStatus::Open) {
        context_.state = ClientState::Authenticating;
        const Application& application = App::Current().application();
        context_.Send(Hello{kProtocolVersion, settings_.appId, settings_.appVersion,
                            PlatformName(application.platform), static_cast<uint8_t>(authValues_.type),
                            authValues_.userId, authValues_.parameters, nickName});
        connection->Flush();
    }
    for (const Bytes& message : connection->Receive()) {
        handle(message);
        // A handler may end the link, for instance on a Closing message; the rest of the batch is
        // then dropped.
        if (!context_.connection) break;
    }
    // The cause is chosen from the state before ConnectionLost overwrites it: a link that closes
    // while still Connecting never reached the server.
    if (context_.connection && context_.connection->status() == ConnectionStatus::Closed)
        ConnectionLost(context_.state == ClientState::Connecting ? DisconnectCause::ServerUnreachable
                                                                 : DisconnectCause::ConnectionLost);
}

void ClientLink::AfterReceive() {
    if (pendingDisconnectCallback_) {
        // The flag is cleared and the cause copied first, because a target may call Connect from
        // the callback, which resets both and may set them anew.
        pendingDisconnectCallback_ = false;
        const DisconnectCause cause = disconnectCause_;
        context_.Notify([cause](RoomCallbacks& c) { c.OnDisconnected(cause); });
    }
    if (context_.IsConnected()) PingServer();
}

void ClientLink::PingServer() {
    const double now = NowMs();
    if (now < nextPingAt_) return;
    nextPingAt_ = now + kPingIntervalMs;
    context_.Send(Ping{MilliStamp(now)});
}

int32_t ClientLink::ServerTimestamp() const {
    // Goes through 64-bit and unsigned 32-bit integers so that large times wrap around instead of
    // overflowing the conversion: 3000000000 ms becomes -1294967296. Compare such stamps by
    // difference, not by size.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(NowMs() + serverOffsetMs_)));
}

void ClientLink::HandleWelcome(const Welcome& welcome) {
    userId_ = welcome.userId;
    // Keeps the code of the region that was chosen locally; the server's name only fills an empty
    // one.
    if (!welcome.region.empty() && currentRegion_.empty()) currentRegion_ = welcome.region;
    // A first estimate that ignores the welcome's travel time. The huge best round trip below lets
    // the first pong replace it, and a next ping time of 0 makes that ping due at once.
    serverOffsetMs_ = static_cast<double>(welcome.serverTime) - NowMs();
    bestRoundTripMs_ = 1e18;
    nextPingAt_ = 0.0;
    // Set before the callbacks, so targets already see the client as connected and ready.
    context_.state = ClientState::ConnectedToMaster;
    context_.Notify([](RoomCallbacks& c) { c.OnConnected(); });
    if (!welcome.authData.empty() || authValues_.type == AuthenticationType::Custom) {
        const std::map<std::string, std::string> data(welcome.authData.begin(), welcome.authData.end());
        context_.Notify([&](RoomCallbacks& c) { c.OnCustomAuthenticationResponse(data); });
    }
    context_.Notify([](RoomCallbacks& c) { c.OnConnectedToMaster(); });
}

void ClientLink::HandleAuthFailed(const AuthFailed& failed) {
    LogWarning("Custom authentication failed: " + failed.message);
    // Raised at once, so targets hear of the failed authentication before OnDisconnected, which
    // waits for AfterReceive.
    context_.Notify([&](RoomCallbacks& c) { c.OnCustomAuthenticationFailed(failed.message); });
    // Checked because a target may have disconnected during the callback.
    if (context_.connection) context_.connection->Close();
    ConnectionLost(DisconnectCause::CustomAuthenticationFailed);
}

void ClientLink::HandleClosing(const Closing& closing) {
    LogError("The room server closed the connection: " + closing.reason);
    if (context_.connection) context_.connection->Close();
    ConnectionLost(DisconnectCause::DisconnectByServer);
}

void ClientLink::HandlePong(const Pong& pong) {
    const double now = NowMs();
    const double roundTrip = MillisecondsSince(pong.clientTime, now);
    lastRoundTripMs_ = static_cast<int32_t>(roundTrip);
    // Assumes the server stamped the pong halfway through the round trip, which is off by at most
    // half of it, so the shortest trip gives the best offset. With serverTime 50000, a round trip
    // of 40 and now 20000, the offset is 50000 + 20 - 20000 = 30020. A tie takes the newer sample.
    if (roundTrip <= bestRoundTripMs_) {
        bestRoundTripMs_ = roundTrip;
        serverOffsetMs_ = static_cast<double>(pong.serverTime) + roundTrip / 2.0 - now;
    }
}

}  // namespace engine
