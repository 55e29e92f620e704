// Built as C++17: the websocket library's headers do not compile as C++20.
#define ASIO_STANDALONE
#define _WEBSOCKETPP_CPP11_STL_

#include "engine/net/eventsocket/WebSocketTransport.hpp"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>

#include <openssl/ssl.h>

#include <utility>

namespace engine::eventsocket {
namespace {

using TcpConfig = websocketpp::config::asio_client;
using TlsConfig = websocketpp::config::asio_tls_client;
using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;

// The host part of a ws(s):// address, for the certificate's name check.
std::string HostOf(const std::string& address) {
    websocketpp::uri parsed(address);
    return parsed.get_valid() ? parsed.get_host() : std::string();
}

// One implementation for both plain TCP and TLS, chosen by Config. The library's handlers run only
// while io_ is polled, and they queue events that Poll hands over.
template <class Config>
class WsppTransport final : public WebSocketTransport {
public:
    explicit WsppTransport(std::size_t maxMessageBytes) {
        client_.clear_access_channels(websocketpp::log::alevel::all);
        client_.clear_error_channels(websocketpp::log::elevel::all);
        client_.set_max_message_size(maxMessageBytes);
        std::error_code error;
        client_.init_asio(&io_, error);
        // Kept until Open, which reports it as a Closed event, so a setup failure reaches the
        // caller like any other.
        if (error) failure_ = error.message();
        client_.set_open_handler(
            [this](websocketpp::connection_hdl) { Push(TransportEvent::Kind::Opened, {}); });
        client_.set_message_handler(
            [this](websocketpp::connection_hdl, typename Client::message_ptr message) {
                // Frames that are not text, such as binary ones, are ignored.
                if (message->get_opcode() == websocketpp::frame::opcode::text)
                    Push(TransportEvent::Kind::Message, message->get_payload());
            });
        client_.set_close_handler([this](websocketpp::connection_hdl handle) { Closed(handle, "closed"); });
        client_.set_fail_handler([this](websocketpp::connection_hdl handle) { Closed(handle, "failed"); });
        if constexpr (std::is_same_v<Config, TlsConfig>) {
            client_.set_tls_init_handler([](websocketpp::connection_hdl) {
                auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
                // Uses OpenSSL's default certificate locations; with verify_peer, a server whose
                // chain does not lead to a certificate there fails the handshake.
                context->set_default_verify_paths();
                context->set_verify_mode(asio::ssl::verify_peer);
                return context;
            });
            // The chain check alone would accept a valid certificate issued for another host, so
            // the name is compared too. host_ is read when this handler runs.
            client_.set_socket_init_handler([this](websocketpp::connection_hdl, TlsStream& stream) {
                stream.set_verify_callback(asio::ssl::host_name_verification(host_));
            });
        }
    }

    // Ends the connection and runs the handlers that are ready while the members they use still
    // exist; closing_ keeps them from queuing events.
    ~WsppTransport() override {
        closing_ = true;
        std::error_code ignored;
        if (connection_) connection_->terminate(ignored);
        io_.restart();
        io_.poll(ignored);
    }

    void Open(const std::string& address) override {
        if (!failure_.empty()) {
            Push(TransportEvent::Kind::Closed, failure_);
            return;
        }
        // Must be set before the connection is created, because the TLS socket handler reads it.
        host_ = HostOf(address);
        std::error_code error;
        connection_ = client_.get_connection(address, error);
        if (error) {
            connection_.reset();
            Push(TransportEvent::Kind::Closed, error.message());
            return;
        }
        // Only starts the work; the connection advances during later polls.
        client_.connect(connection_);
    }

    void Send(const std::string& text) override {
        if (!connection_ || connection_->get_state() != websocketpp::session::state::open) return;
        connection_->send(text, websocketpp::frame::opcode::text);
    }

    // closing_ is never cleared, so a transport serves one connection. An open socket gets a
    // normal close, while one still connecting is terminated.
    void Close() override {
        closing_ = true;
        if (!connection_) return;
        std::error_code ignored;
        if (connection_->get_state() == websocketpp::session::state::open)
            connection_->close(websocketpp::close::status::normal, "", ignored);
        else
            connection_->terminate(ignored);
        // Gives the close frame a chance to be written, since the caller may destroy the transport
        // next. The result is dropped, along with events queued earlier.
        Poll();
    }

    std::vector<TransportEvent> Poll() override {
        std::error_code ignored;
        // An io_context that has run out of work stays stopped, and poll would then do nothing
        // until restarted.
        io_.restart();
        io_.poll(ignored);
        // Hands over the queued events and leaves the queue empty, so each is delivered once.
        return std::exchange(events_, {});
    }

private:
    using Client = websocketpp::client<Config>;

    void Push(TransportEvent::Kind kind, std::string text) {
        if (!closing_) events_.push_back({kind, std::move(text)});
    }

    // Serves both the close and the fail handler; the text is "closed" or "failed", followed by
    // the library's error message if there is one.
    void Closed(websocketpp::connection_hdl handle, const char* what) {
        std::string reason = what;
        std::error_code error;
        if (auto connection = client_.get_con_from_hdl(handle, error); !error && connection) {
            const std::error_code cause = connection->get_ec();
            if (cause) reason += ": " + cause.message();
        }
        Push(TransportEvent::Kind::Closed, std::move(reason));
        // Later calls to Send and Close find no connection and do nothing more with it.
        connection_.reset();
    }

    // Declared before client_, which uses it, so that it is destroyed after it.
    asio::io_context io_;
    Client client_;
    typename Client::connection_ptr connection_;
    std::vector<TransportEvent> events_;
    std::string host_;
    std::string failure_;
    bool closing_ = false;
};

}  // namespace

// `secure` must agree with the scheme later given to Open, as the choice of TLS is fixed here.
std::unique_ptr<WebSocketTransport> MakeWebSocketTransport(bool secure, std::size_t maxMessageBytes) {
    if (secure) return std::make_unique<WsppTransport<TlsConfig>>(maxMessageBytes);
    return std::make_unique<WsppTransport<TcpConfig>>(maxMessageBytes);
}

}  // namespace engine::eventsocket
