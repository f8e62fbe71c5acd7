/*
 * Runs HttpClient::Get against servers on loopback and checks what the returned request handle
 * reports. A test sets up the far end first (a canned answer, a held or silent server, a closed
 * port or a full backlog), calls Get, polls the shared handle with WaitDone, and then reads its
 * outcome, status, body and error. Get returns before the transfer ends, so results mean nothing
 * until WaitDone has returned true. Failures are data on the handle, not exceptions, which is why
 * the tests assert on Error() text.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

namespace hush {
namespace {

using namespace std::string_literals;

// Generous: these waits bound a broken client, they do not measure a fast one.
bool WaitDone(const HttpRequest& request, std::chrono::seconds limit = std::chrono::seconds(15)) {
  // The steady clock cannot be set back or forward, so a change of the system time neither cuts
  // the wait short nor prolongs it.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asked once more after the loop, so a request that finishes right at the deadline still counts
  // as done.
  return request.IsDone();
}

// The set-up is static and inherited, so the parameterised suites derived from this class run it
// too, before their first test. The last argument of setenv, 1, replaces a value the shell already
// exported.
class HttpClientTest : public testing::Test {
 protected:
  // A proxy set in a developer's shell must not swallow loopback requests.
  static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1,localhost", 1); }
};

// One row: the status and body the server sends, and the outcome and error text the handle must
// then show. The body is a std::string so that it can carry a NUL byte.
struct Answer {
  const char* name;
  int status;
  std::string body;
  bool succeeded;
  std::string error;
};

class HttpClientAnswers : public HttpClientTest, public testing::WithParamInterface<Answer> {};

TEST_P(HttpClientAnswers, ReportStatusBodyAndOutcome) {
  const Answer& answer = GetParam();
  // The server must exist before Get, since its URL holds the address to ask.
  LocalHttpServer server(LocalHttpServer::Response(answer.status, answer.body));
  const auto request = HttpClient::Get(server.Url("/probe?x=1"), 5.0f);
  ASSERT_TRUE(WaitDone(*request));

  EXPECT_EQ(request->Succeeded(), answer.succeeded);
  EXPECT_EQ(request->StatusCode(), answer.status);
  EXPECT_EQ(request->Body(), answer.body);
  EXPECT_EQ(request->Error(), answer.error);
  // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
  // path and query must arrive unchanged in the request line.
  EXPECT_EQ(server.request().rfind("GET /probe?x=1 HTTP/1.1\r\n", 0), 0u) << server.request();
}

// The s suffix keeps the literal's full length; as a plain C string the BinaryBody row would end
// at its NUL and lose "tail". The lambda turns each row's name into the test name, so names must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, HttpClientAnswers,
                         testing::Values(Answer{"Ok", 200, "pong", true, ""}, Answer{"NoContent", 204, "", true, ""},
                                         Answer{"BinaryBody", 200, "Привет\r\n\0tail"s, true, ""},
                                         Answer{"NotFound", 404, "missing", false, "HTTP 404"},
                                         Answer{"ServerError", 500, "oops", false, "HTTP 500"}),
                         [](const testing::TestParamInfo<Answer>& row) { return std::string(row.param.name); });

// The server holds its answer until Release, so the checks before it cannot race with a fast
// reply.
TEST_F(HttpClientTest, GetReturnsBeforeTheServerAnswers) {
  LocalHttpServer server(LocalHttpServer::Response(200, "late"), LocalHttpServer::Mode::AnswerWhenReleased);
  const auto request = HttpClient::Get(server.Url("/"), 10.0f);
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Body(), "");  // nothing to read before it is done

  server.Release();
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Body(), "late");
}

// The 0.3 s limit given to Get has to end this request; WaitDone's 15 s is only the backstop.
// Status 0 stands for no HTTP answer at all.
TEST_F(HttpClientTest, SilentServerFailsAfterTheTimeout) {
  LocalHttpServer server("", LocalHttpServer::Mode::Silent);
  const auto request = HttpClient::Get(server.Url("/"), 0.3f);
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

// Only a non-empty error is asked for, because the wording of a refusal is not part of what is
// tested.
TEST_F(HttpClientTest, RefusedConnectionFails) {
  const auto request = HttpClient::Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/", 5.0f);
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_FALSE(request->Error().empty());
}

// A listener whose backlog is full: the kernel drops further handshakes, as a
// server behind a black hole does.
class FullBacklog {
 public:
  // Port 0 in the zeroed address lets the kernel choose a free port, which getsockname then reads
  // back. Nothing ever calls accept, so the queue stays full once the fillers have taken it.
  FullBacklog() {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(_listener, 0);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    for (int& filler : _fillers) {
      // Non-blocking, because a filler whose handshake is dropped would otherwise hold the
      // constructor in connect.
      filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the fillers' handshakes complete
  }
  ~FullBacklog() {
    for (int filler : _fillers) close(filler);
    close(_listener);
  }
  int port = 0;

 private:
  int _listener = -1;
  int _fillers[3] = {-1, -1, -1};
};

// Only the whole timeout bounded a connection that never came up: the online probe held 10 s.
TEST_F(HttpClientTest, AHandshakeThatNeverCompletesFailsAtTheConnectTimeout) {
  FullBacklog blackHole;
  const auto start = std::chrono::steady_clock::now();
  const auto request = HttpClient::Get("http://127.0.0.1:" + std::to_string(blackHole.port) + "/", 30.0f);
  // The 20 s wait is shorter than the 30 s given to Get, so a client bounded only by its total
  // timeout fails here.
  ASSERT_TRUE(WaitDone(*request, std::chrono::seconds(20)));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(request->Succeeded());
  // Leaving out the first letter matches both "Connect" and "connect".
  EXPECT_NE(request->Error().find("onnect"), std::string::npos) << request->Error();
  EXPECT_GE(seconds, HttpClient::CONNECT_TIMEOUT - 0.5);
  EXPECT_LT(seconds, 15.0) << "failed at the connect timeout, not the 30 s total";
}

class HttpClientOtherSchemes : public HttpClientTest, public testing::WithParamInterface<std::string> {};

// Only the web is reachable: a local file never leaks in, asked for or redirected to.
TEST_P(HttpClientOtherSchemes, AreNotFetched) {
  const auto request = HttpClient::Get(GetParam(), 5.0f);
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Body(), "");
  EXPECT_FALSE(request->Error().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientOtherSchemes,
                         testing::Values("file:///etc/hostname", "ftp://127.0.0.1/", "dict://127.0.0.1/", "not a url"));

// The 302 itself reaches the client; the request must then end as a failure with an error, not as
// a success with an empty body.
TEST_F(HttpClientTest, RedirectToAFileIsNotFollowed) {
  LocalHttpServer server(LocalHttpServer::Response(302, "", "Location: file:///etc/hostname\r\n"));
  const auto request = HttpClient::Get(server.Url("/"), 5.0f);
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Body(), "");
  EXPECT_FALSE(request->Error().empty());
}

TEST_F(HttpClientTest, RedirectWithinTheWebIsFollowed) {
  // The target comes first because its URL goes into the origin's Location header.
  LocalHttpServer target(LocalHttpServer::Response(200, "moved here"));
  LocalHttpServer origin(LocalHttpServer::Response(301, "", "Location: " + target.Url("/new") + "\r\n"));
  const auto request = HttpClient::Get(origin.Url("/old"), 5.0f);
  ASSERT_TRUE(WaitDone(*request));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Body(), "moved here");
}

// The caller may lose interest: the worker keeps the request alive until it is
// finished, then lets it go.
TEST_F(HttpClientTest, DroppedRequestIsFinishedAndFreedByTheWorker) {
  LocalHttpServer server(LocalHttpServer::Response(200, "nobody reads this"),
                         LocalHttpServer::Mode::AnswerWhenReleased);
  auto request = HttpClient::Get(server.Url("/"), 10.0f);
  // A weak pointer watches the request without owning it; a second shared pointer would keep it
  // alive and defeat the test.
  const std::weak_ptr<HttpRequest> watch = request;
  // The server is still holding its answer, so the request is in flight when the test gives up its
  // only strong reference.
  request.reset();
  EXPECT_FALSE(watch.expired());

  server.Release();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // WaitDone needs a live request to ask, so this loop polls the weak pointer instead.
  while (!watch.expired() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace hush
