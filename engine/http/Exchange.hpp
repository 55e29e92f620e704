#pragma once

#include <memory>

#include "engine/http/Connection.hpp"
#include "engine/http/HttpOutcome.hpp"
#include "engine/http/PendingRequest.hpp"

namespace engine::http {

// A connection to one server, made for the first request of its pool.
std::unique_ptr<Connection> OpenConnection(const PendingRequest& job);

// Sends the request over the connection and waits for its answer, on a worker thread.
HttpOutcome RunExchange(PendingRequest& job, Connection& connection);

}  // namespace engine::http
