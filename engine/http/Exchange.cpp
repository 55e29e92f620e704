/*
 * Carries one request over a connection and turns whatever happens into an HttpOutcome.
 * OpenConnection sets what stays the same for the connection, and RunExchange sets the time-outs
 * for each request. While the library sends, two callbacks judge the answer's head and then take
 * its body, either into a bounded buffer or on to the job as fragments. A callback that returns
 * false ends the exchange, and the reason it leaves behind is looked at before the library's own
 * error.
 */
#include "engine/http/Exchange.hpp"

#include <httplib.h>

#include <algorithm>

#include "engine/http/BufferedBody.hpp"
#include "engine/http/ContentLength.hpp"

namespace engine::http {
namespace {

// Answers kept in memory are bounded; a larger one must be streamed to a fragment handler.
constexpr size_t kMaxBufferedBytes = 256u << 20;
// A failure this close to the deadline counts as the deadline's.
constexpr auto kDeadlineSlack = std::chrono::milliseconds(50);

// Never less than one millisecond, so a deadline already passed still gives the library a positive
// time-out.
std::chrono::microseconds Remaining(const PendingRequest& job) {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(job.deadline() - SteadyClock::now());
    return std::max(left, std::chrono::microseconds(1000));
}

// A User-Agent set on the request wins over the one in the settings.
httplib::Headers RequestHeaders(const PendingRequest& job) {
    httplib::Headers headers;
    for (const auto& [name, value] : job.request().headers().lines()) headers.emplace(name, value);
    if (!job.request().headers().Has("User-Agent")) headers.emplace("User-Agent", job.settings().userAgent);
    return headers;
}

HttpHeaders ResponseHeaders(const httplib::Headers& headers) {
    HttpHeaders converted;
    for (const auto& [name, value] : headers) converted.Add(name, value);
    return converted;
}

std::string Describe(const PendingRequest& job) {
    return std::string(MethodName(job.request().method())) + " " + job.url().ForLog();
}

// Logs the same message that the error carries, so callers need not log it again.
HttpOutcome Failure(PendingRequest& job, HttpFailureKind kind, const std::string& reason) {
    const std::string message = Describe(job) + ": " + reason;
    job.log().Write(HttpLogLevel::Error, message);
    return HttpOutcome{std::nullopt, HttpRequestError(kind, message)};
}

}  // namespace

std::unique_ptr<Connection> OpenConnection(const PendingRequest& job) {
    auto connection = std::make_unique<Connection>(job.url());
    httplib::ClientImpl& client = connection->client();
    const ExchangeSettings& settings = job.settings();
    if (!settings.caCertificateFile.empty()) client.set_ca_cert_path(settings.caCertificateFile);
    // Verification stays on whether or not the settings name a certificate file.
    client.enable_server_certificate_verification(true);
    if (settings.proxy) client.set_proxy(settings.proxy->host, settings.proxy->port);
    // The target goes out as it stands; encoding it here could escape its percent signs a second
    // time.
    client.set_url_encode(false);
    // A redirect is returned as an ordinary answer with its own status.
    client.set_follow_location(false);
    return connection;
}

HttpOutcome RunExchange(PendingRequest& job, Connection& connection) {
    httplib::ClientImpl& client = connection.client();
    const ExchangeSettings& settings = job.settings();
    const auto remaining = Remaining(job);
    const auto connectLimit = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(settings.connectTimeout));
    // With 10 seconds allowed for connecting but 3 left before the deadline, connecting gets 3.
    client.set_connection_timeout(std::min(connectLimit, remaining));
    client.set_read_timeout(remaining);
    client.set_write_timeout(remaining);
    client.set_keep_alive(settings.keepAlive);

    httplib::Request request;
    request.method = MethodName(job.request().method());
    // The connection adds the server's address itself when it goes through a proxy.
    request.path = job.url().target;
    request.headers = RequestHeaders(job);
    request.body = job.request().body();

    BufferedBody body(kMaxBufferedBytes);
    bool streaming = false;
    // Why the answer was refused part way, if it was.
    std::string refusal;
    const std::string tooLarge = "the answer is larger than " + std::to_string(body.cap()) + " bytes";
    // Runs once the head has been read and before the body, so an answer can be refused without
    // receiving its content.
    request.response_handler = [&](const httplib::Response& response) {
        const DeclaredLength declared = ReadDeclaredLength(response.headers);
        if (!declared.agreed) {
            refusal = "the answer's Content-Length headers are not one decimal number";
            return false;
        }
        // Only a 2xx answer is streamed; the body of any other status is buffered and ends up in
        // the response's text.
        streaming = job.streams() && response.status >= 200 && response.status < 300;
        // A declared length is what arrives unless the body comes compressed.
        if (!streaming && declared.length && !response.has_header("Content-Encoding") &&
            !body.Expect(*declared.length)) {
            refusal = tooLarge;
            return false;
        }
        return !job.Aborted();
    };
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        // The read time-out bounds a single wait, not the whole body, so data trickling in could
        // outlast the deadline without this check on each piece.
        if (job.Aborted() || SteadyClock::now() >= job.deadline()) return false;
        if (streaming) return job.PushFragment(data, length);
        if (!body.Append(data, length)) {
            refusal = tooLarge;
            return false;
        }
        return true;
    };

    job.log().Write(HttpLogLevel::Information, Describe(job));
    // The job holds the client only while send runs; Detach comes before the outcome is worked
    // out, whether the send succeeded or not.
    job.Attach(&client);
    httplib::Result result = client.send(request);
    job.Detach();

    // The main thread has already given the request its outcome.
    if (job.Aborted()) return {};
    // A passed head limit or a refusal also makes the send fail, so both are tested before the
    // library's error, which would hide the real reason.
    if (connection.headExceeded())
        return Failure(job, HttpFailureKind::Transport,
                       "the answer's headers pass " + std::to_string(connection.headLimits().maxBytes) +
                           " bytes or " + std::to_string(connection.headLimits().maxHeaders) + " lines");
    if (!refusal.empty()) return Failure(job, HttpFailureKind::Transport, refusal);
    if (!result || result.error() != httplib::Error::Success) {
        if (result.error() == httplib::Error::ConnectionTimeout)
            return Failure(job, HttpFailureKind::ConnectTimeout, "no connection within the connect time-out");
        // The library's error may come just short of the deadline: with 40 ms left the failure
        // still counts as a time-out, with 60 ms left as a transport failure.
        if (SteadyClock::now() + kDeadlineSlack >= job.deadline())
            return Failure(job, HttpFailureKind::ProcessingTimeout, "no complete answer within the time-out");
        return Failure(job, HttpFailureKind::Transport, httplib::to_string(result.error()));
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - job.started()).count();
    // After streaming the buffer is empty, so the response has no text and the log line below
    // reports 0 bytes.
    HttpResponse response(result->status, result->reason, ResponseHeaders(result->headers), body.Take());
    // An unsuccessful status is logged as a warning but is still an outcome with a response, not
    // an error.
    job.log().Write(response.IsSuccess() ? HttpLogLevel::Information : HttpLogLevel::Warning,
                    Describe(job) + ": " + std::to_string(response.status()) + " " + response.reasonPhrase() +
                        ", " + std::to_string(response.text().size()) + " bytes in " +
                        std::to_string(elapsed) + " ms");
    return HttpOutcome{std::move(response), std::nullopt};
}

}  // namespace engine::http
