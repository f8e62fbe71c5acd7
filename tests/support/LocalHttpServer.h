#pragma once
// LocalHttpServer: a one-shot HTTP server on 127.0.0.1 for the client's tests.
// It accepts one connection, reads the request and answers with a canned
// response, or, when silent, holds the connection open without a word until
// it is destroyed. Every wait is bounded, so a broken client cannot hang a test.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace hush {

class LocalHttpServer {
 public:
  enum class Mode { Answer, AnswerWhenReleased, Silent };

  explicit LocalHttpServer(std::string response, Mode mode = Mode::Answer);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const;
  // Lets a server in AnswerWhenReleased mode send its response.
  void Release();
  // The request head as received (empty until it arrived).
  std::string request() const;

  // A "HTTP/1.1 <status>" response with the body and a matching length.
  static std::string Response(int status, const std::string& body, const std::string& extraHeaders = "");
  // A loopback port with nothing listening on it.
  static int ClosedPort();

 private:
  void Serve();
  int AcceptOne();
  void ReadRequest(int connection);
  bool WaitUntilReleasedOrStopped();

  const std::string _response;
  const Mode _mode;
  int _port = 0;  // before _listener: listening fills it in
  int _listener = -1;
  std::atomic<bool> _stop{false};
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  bool _released = false;
  std::string _request;
  std::thread _thread;
};

}  // namespace hush
