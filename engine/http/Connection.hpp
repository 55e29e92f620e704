#pragma once

#include <memory>

#include "engine/http/ResponseHeadLimit.hpp"
#include "engine/http/Url.hpp"

namespace httplib {
class ClientImpl;
}

namespace engine::http {

// What a connection's exchanges tell it about the answers' heads.
struct HeadWatch {
    ResponseHeadLimits limits;
    bool exceeded = false;  // the last answer's head went past the limits
};

// A connection to one server through the HTTP library, plain or TLS, whose exchanges read the
// answer through a HeadLimitedStream. The library keeps no total bound on an answer's headers, so
// each exchange's stream is wrapped where the library hands it over.
class Connection {
public:
    explicit Connection(const Url& server);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    httplib::ClientImpl& client() { return *client_; }
    bool headExceeded() const { return watch_->exceeded; }
    const ResponseHeadLimits& headLimits() const { return watch_->limits; }

private:
    // Apart from the client, which keeps a reference to it.
    std::unique_ptr<HeadWatch> watch_;
    std::unique_ptr<httplib::ClientImpl> client_;
};

}  // namespace engine::http
