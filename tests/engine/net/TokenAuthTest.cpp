// Signed tokens, the server's --auth mode and user ids claimed twice.
#include <fstream>

#include "engine/net/server/TokenAuth.hpp"
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

// Used both for signing tokens in the tests and as the content of the server's secret file, so the
// two sides agree.
const std::string kSecret = "a-test-secret-of-some-length";

// The refusal serves two checks: whether it is empty gives the expected verdict, and its text must
// equal the answer's message, which is therefore empty on acceptance.
struct TokenCase {
    const char* name;
    std::string userId;
    std::string parameters;
    std::string refusal;  // empty: accepted
};

TEST(TokenVerifier, AcceptsOnlyAnUnexpiredTokenSignedForTheUser) {
    // The clock stands still at 1000, so expiry can be tested to the second without waiting.
    const auto verify = engine::MakeTokenVerifier(kSecret, [] { return int64_t{1000}; });
    const std::string good = engine::TokenParameters(kSecret, "ana", 2000);
    std::string tampered = good;
    // Picking the replacement by the present character makes sure the signature really changes;
    // always writing '0' would do nothing to one that already ends in '0'.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    // A token reads "token=", the expiry, a dot and the signature. An expiry of 1000 at time 1000
    // already counts as expired, so the limit itself is excluded. The signature covers the user
    // id, which is why ana's token fails for bo, and a shortened signature must not pass as a
    // matching beginning.
    const std::vector<TokenCase> cases = {
        {"good", "ana", good, ""},
        {"among other parameters", "ana", "a=1&" + good + "&b=2", ""},
        {"expired", "ana", engine::TokenParameters(kSecret, "ana", 1000), "token expired"},
        {"another user's", "bo", good, "bad token signature"},
        {"tampered", "ana", tampered, "bad token signature"},
        {"other secret", "ana", engine::TokenParameters("another-secret-entirely", "ana", 2000),
         "bad token signature"},
        {"shortened", "ana", good.substr(0, good.size() - 2), "bad token signature"},
        {"no expiry", "ana", "token=." + engine::TokenSignature(kSecret, "ana", 2000), "malformed token"},
        {"no dot", "ana", "token=2000", "malformed token"},
        {"missing", "ana", "a=1&", "no token"},
        {"no user id", "", good, "a token needs a user id"},
    };
    for (const TokenCase& test : cases) {
        SCOPED_TRACE(test.name);
        engine::AuthRequest request;
        request.userId = test.userId;
        request.parameters = test.parameters;
        const engine::AuthAnswer answer = verify(request);
        EXPECT_EQ(answer.accepted, test.refusal.empty());
        EXPECT_EQ(answer.message, test.refusal);
        // The message goes back to the client, so no answer may quote the secret.
        EXPECT_EQ(answer.message.find(kSecret), std::string::npos);
    }
}

// An optional without a value and an empty string differ here: the first means that no file is
// written, the second that an empty file is.
struct SecretCase {
    const char* name;
    std::optional<std::string> content;  // none: no file
    std::optional<std::string> secret;   // none: refused
};

TEST(TokenVerifier, TheSecretFileHoldsEnoughBytes) {
    testing_support::TempFolder folder;
    // One line ending, "\n" or "\r\n", is not part of the secret. The case names double as file
    // names in one folder, so they have to be unique.
    const std::vector<SecretCase> cases = {
        {"line", kSecret + "\n", kSecret}, {"windows line", kSecret + "\r\n", kSecret},
        {"bare", kSecret, kSecret},        {"too short", "short\n", std::nullopt},
        {"empty", "", std::nullopt},       {"missing", std::nullopt, std::nullopt},
    };
    for (const SecretCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = (folder.path() / test.name).string();
        // Binary mode writes "\r\n" unchanged, and the temporary stream closes the file at the end
        // of the statement, before it is read.
        if (test.content) std::ofstream(path, std::ios::binary) << *test.content;
        std::string error;
        EXPECT_EQ(engine::ReadTokenSecret(path, error), test.secret);
        // An error text is set exactly when no secret is returned.
        EXPECT_EQ(error.empty(), test.secret.has_value()) << error;
    }
}

class AuthMode : public NetTest {
protected:
    void SetUp() override {
        // The file has to exist before the backend is made, because its path is handed to the
        // server as an argument.
        std::ofstream(secretFile(), std::ios::binary) << kSecret << "\n";
        backend_ = std::make_unique<UdpProcessBackend>(std::vector<std::string>{"--auth", secretFile()});
    }
    std::string secretFile() const { return (folder_.path() / "room-secret").string(); }
    // The server runs as its own process, so no test clock can be given to it; an expiry one day,
    // 86400 seconds, ahead of the real time is far enough off.
    int64_t Tomorrow() const { return std::time(nullptr) + 86400; }

    testing_support::TempFolder folder_;
};

TEST_F(AuthMode, TheServerAcceptsSignedTokensAndRefusesBadOnes) {
    Peer& good = AddPeer("ana");
    good.service().authValues().parameters = engine::TokenParameters(kSecret, "ana", Tomorrow());
    Peer& forger = AddPeer("bo");
    forger.service().authValues().parameters =
        engine::TokenParameters("guessed-secret-value", "bo", Tomorrow());
    Peer& impostor = AddPeer("cy");
    // The copied token is genuine and unexpired, but it was signed for "ana" while this peer
    // connects as "cy".
    impostor.service().authValues().parameters = good.service().authValues().parameters;
    for (Peer* peer : {&good, &forger, &impostor})
        ASSERT_EQ(peer->service().Connect(), engine::ConnectAnswer::Started);
    // The three attempts run side by side, so the condition holds only once all of them have been
    // answered.
    ASSERT_TRUE(StepUntil([&] {
        return good.service().IsConnectedAndReady() && forger.log.Has("AuthFailed bad token signature") &&
               impostor.log.Has("AuthFailed bad token signature");
    }));
    EXPECT_EQ(good.service().userId(), "ana");
    EXPECT_EQ(forger.service().disconnectCause(), engine::DisconnectCause::CustomAuthenticationFailed);
}

TEST(AuthModeStart, AnUnreadableSecretStopsTheServer) {
    // popen reads standard output alone, so the redirection is needed to see a message written to
    // standard error.
    const std::string command =
        std::string(DRIFTWOOD_SERVER_PATH) + " --port 0 --auth /nonexistent/secret 2>&1";
    // The deleter closes the pipe if the test returns early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    EXPECT_NE(output.find("cannot read the secret file"), std::string::npos) << output;
    // Releasing the pointer first keeps the deleter from closing the pipe a second time. pclose
    // waits for the program and returns its wait status, from which the macro takes the exit code.
    EXPECT_EQ(WEXITSTATUS(pclose(pipe.release())), 2);
}

class SameUserId : public NetTest {};

TEST_P(SameUserId, ASecondConnectionClaimingAConnectedUserIsRefused) {
    Peer& first = Connected("ana");
    Peer& second = AddPeer("ana");
    ASSERT_EQ(second.service().Connect(), engine::ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return second.log.Has("AuthFailed this user id is already connected"); }));
    EXPECT_TRUE(first.service().IsConnectedAndReady()) << "the first keeps its connection";

    first.service().Disconnect();
    // A few frames give the disconnection time to reach the server before the id is claimed again.
    StepFrames(3);
    ASSERT_EQ(second.service().Connect(), engine::ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return second.service().IsConnectedAndReady(); }))
        << "free once the first left";
}

INSTANTIATE_TEST_SUITE_P(Backends, SameUserId,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread,
                                           BackendKind::UdpProcess),
                         BackendName);

}  // namespace
}  // namespace net_testing
