/*
 * Runs the backend as one process: parse the options, block the stop signals, bind the port, mount
 * the routes, serve on a second thread and wait on the main thread for a signal. Exit code 2 means
 * a bad command line, 1 a failure to start or run, 0 a normal end.
 */
#include <httplib.h>
#include <pthread.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AccountStore.hpp"
#include "BackendOptions.hpp"
#include "Routes.hpp"

namespace {

using namespace driftwood_backend;

// No certificate means plain HTTP; with one, an unusable certificate or key throws, which main
// turns into exit code 1.
std::unique_ptr<httplib::Server> MakeServer(const BackendOptions& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server =
        std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("the certificate or its key cannot be used");
    return server;
}

int Serve(const BackendOptions& options, const sigset_t& stopSignals) {
    AccountStore store(options.database);
    std::unique_ptr<httplib::Server> server = MakeServer(options);
    // Binding is apart from listening because the real port is needed first: with port 0 the
    // system picks one, and the URL below must carry it. Both ways give -1 on failure.
    const int port = options.port == 0
                         ? server->bind_to_any_port(options.host)
                         : (server->bind_to_port(options.host, options.port) ? options.port : -1);
    if (port < 0) {
        std::cerr << "driftwood-backend: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    const std::string scheme = options.certificateFile.empty() ? "http" : "https";
    const std::string url = scheme + "://" + options.host + ":" + std::to_string(port);
    // A configured public URL replaces the bound address for the backend only; the "listening on"
    // line still shows the bound one.
    Backend backend(store, options.publicUrl.empty() ? url : options.publicUrl);
    backend.countryCode = options.countryCode;
    if (!options.projectToken.empty()) backend.projectToken = options.projectToken;
    if (!options.variablesFile.empty())
        backend.variables = std::make_unique<VariablesFile>(options.variablesFile);
    MountRoutes(*server, backend);
    // Starts after the routes are mounted, so no request meets a half-built server.
    std::thread serving([&server] { server->listen_after_bind(); });
    std::cout << "listening on " << url << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server->stop();
    // The routes use the backend and the store, so the serving thread must end before these locals
    // are destroyed.
    serving.join();
    std::cout << "stopped" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedBackendOptions parsed = ParseBackendOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.options.help) {
        std::cout << BackendUsage();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "driftwood-backend: " << parsed.error << "\n\n" << BackendUsage();
        return 2;
    }
    // Ctrl-C, a polite kill and a closed terminal stop it cleanly: every thread made from here on
    // leaves them to the main thread, which waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    // Must come before any thread is made, as threads inherit the mask; sigwait also needs the
    // signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return Serve(parsed.options, stopSignals);
    } catch (const std::exception& error) {
        std::cerr << "driftwood-backend: " << error.what() << "\n";
        return 1;
    }
}
