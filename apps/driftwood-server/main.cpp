/*
 * Runs the room server on a single thread: options become settings, the settings build the server,
 * and a loop services it until a signal sets the stop flag. Exit code 2 stands for a bad command
 * line or secret file, 1 for an exception.
 */
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "ServerOptions.hpp"
#include "engine/net/UdpTransport.hpp"
#include "engine/net/server/TokenAuth.hpp"

namespace {

// Set by the signal handler; the only thing a handler may touch.
volatile std::sig_atomic_t stopRequested = 0;

// Only sets the flag; the service loop in main sees it between two calls and leaves normally, so
// destructors run.
void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace driftwood_server;
    const auto parsed = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Errors come before --help and --version, so "--help --port x" prints the error and returns
    // 2.
    if (!parsed.error.empty()) {
        std::cerr << "driftwood-server: " << parsed.error << "\n\n" << ServerUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << ServerUsage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "driftwood-server " << DRIFTWOOD_SERVER_VERSION << "\n";
        return 0;
    }
    // Ctrl-C, a polite kill and a closed terminal all stop the server cleanly.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RequestStop);
    try {
        engine::RoomServerSettings settings;
        settings.region = parsed.options.region;
        // The parser keeps both limits within 1 to 4000, so the casts cannot wrap a negative
        // number.
        settings.maxPeers = static_cast<size_t>(parsed.options.maxPeers);
        settings.maxPerAddress = static_cast<size_t>(parsed.options.maxPerAddress);
        if (!parsed.options.authSecretFile.empty()) {
            std::string error;
            const auto secret = engine::ReadTokenSecret(parsed.options.authSecretFile, error);
            // An unreadable secret ends the run here, rather than starting a server that has no
            // verifier.
            if (!secret) {
                std::cerr << "driftwood-server: " << error << "\n";
                return 2;
            }
            settings.verifier = engine::MakeTokenVerifier(*secret);
        }
        engine::UdpRoomServer server(std::move(settings), parsed.options.port, parsed.options.host);
        // Asks the server for its port, since option 0 leaves the choice to the system.
        std::cout << "driftwood-server listening on " << parsed.options.host << ":" << server.port()
                  << " region " << parsed.options.region
                  << (parsed.options.authSecretFile.empty() ? "" : " with signed tokens") << std::endl;
        while (!stopRequested) server.Service(10);
        std::cout << "driftwood-server stopped" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "driftwood-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
