#pragma once

#include <memory>

#include "engine/http/HttpOutcome.hpp"
#include "engine/http/PendingRequest.hpp"

namespace httplib {
class Client;
}

namespace engine::http {

// A connection to one server, made for the first request of its pool.
std::unique_ptr<httplib::Client> OpenConnection(const PendingRequest& job);

// Sends the request over the connection and waits for its answer, on a worker thread.
HttpOutcome RunExchange(PendingRequest& job, httplib::Client& connection);

}  // namespace engine::http
