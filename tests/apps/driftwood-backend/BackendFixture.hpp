#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "AccountStore.hpp"
#include "Routes.hpp"
#include "tests/support/TempFolder.hpp"

namespace backend_tests {

using namespace driftwood_backend;
using nlohmann::json;

// The backend in this process on a free loopback port, its database in the test's folder; it can
// be stopped and started again on the same file.
class BackendTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    void Start() {
        store_ = std::make_unique<AccountStore>(Database());
        server_ = std::make_unique<httplib::Server>();
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        backend_ = std::make_unique<Backend>(*store_, Url());
        MountRoutes(*server_, *backend_);
        serving_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }
    void Stop() {
        if (!server_) return;
        server_->stop();
        serving_.join();
        server_.reset();
        backend_.reset();
        store_.reset();
    }
    void Restart() {
        Stop();
        Start();
    }

    std::string Database() const { return Under("backend.db").string(); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }
    Backend& backend() { return *backend_; }

    httplib::Result Call(const std::string& method, const std::string& path, const std::string& token = {},
                         const std::string& body = {}, bool project = true) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        if (project) headers.emplace("X-Project-Id", kProjectId);
        if (method == "GET") return client.Get(path, headers);
        if (method == "POST") return client.Post(path, headers, body, "application/json");
        if (method == "PATCH") return client.Patch(path, headers, body, "application/json");
        return client.Delete(path, headers);
    }

    static json Body(const httplib::Result& result) { return json::parse(result->body); }

    // A registered user logged in with its device token.
    json NewUser() {
        const httplib::Result registered = Call("POST", "/auth/public/register");
        EXPECT_EQ(registered->status, 200);
        const std::string deviceToken = Body(registered)["deviceToken"];
        const httplib::Result login = Call("POST", "/auth/public/login/device-token", {},
                                           json{{"deviceToken", deviceToken}, {"deviceName", "test"}}.dump());
        EXPECT_EQ(login->status, 200) << login->body;
        json user = Body(login);
        user["deviceToken"] = deviceToken;
        return user;
    }
    static std::string Access(const json& user) { return user["accessToken"]["token"]; }
    static std::string Refresh(const json& user) { return user["refreshToken"]["token"]; }

    httplib::Result Upload(const std::string& token, std::string content) {
        httplib::Client client("127.0.0.1", port_);
        const httplib::MultipartFormDataItems items{{"file", std::move(content), "avatar.jpg", "image/png"}};
        return client.Put("/upload/api/image", {{"Authorization", "Bearer " + token}}, items);
    }

private:
    std::unique_ptr<AccountStore> store_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<Backend> backend_;
    std::thread serving_;
    int port_ = 0;
};

}  // namespace backend_tests
