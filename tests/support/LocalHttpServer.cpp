/*
 * Serves one client on a background thread while the test runs on its own. The constructor listens
 * before it starts the thread, so a client can connect as soon as the object exists. Serve then
 * accepts, reads the request head, waits if the mode asks for it, sends and closes. The mutex
 * guards the release flag and the received request, and the destructor raises the stop flag and
 * joins the thread.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace hush {

namespace {

constexpr auto LIFETIME = std::chrono::seconds(20);  // the longest any server lives
// The loops check the stop flag between polls, so this bounds how long the destructor waits for
// them.
constexpr int POLL_MS = 20;

int ListenOnLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, which getsockname reads back below.
  address.sin_port = 0;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

bool Readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, POLL_MS) > 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string response, Mode mode)
    : _response(std::move(response)), _mode(mode), _listener(ListenOnLoopback(_port)) {
  _thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(_mutex);
    // Set under the mutex although it is atomic. Otherwise the notification could fall between the
    // waiter's check and its sleep, and be missed.
    _stop = true;
  }
  _wake.notify_all();
  // The thread polls the listener, so it must end before the descriptor is closed.
  _thread.join();
  close(_listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalHttpServer::Release() {
  {
    std::lock_guard lock(_mutex);
    _released = true;
  }
  _wake.notify_all();
}

std::string LocalHttpServer::request() const {
  std::lock_guard lock(_mutex);
  return _request;
}

std::string LocalHttpServer::Response(int status, const std::string& body, const std::string& extraHeaders) {
  // Each extra header must bring its own line ending, because the blank line that ends the head
  // follows directly.
  return "HTTP/1.1 " + std::to_string(status) + " Canned\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

int LocalHttpServer::ClosedPort() {
  int port = 0;
  close(ListenOnLoopback(port));
  return port;
}

void LocalHttpServer::Serve() {
  const int connection = AcceptOne();
  if (connection < 0) return;
  ReadRequest(connection);
  if (WaitUntilReleasedOrStopped() && _mode != Mode::Silent) {
    // Without MSG_NOSIGNAL, a client that had already hung up would end the whole test process
    // with SIGPIPE.
    [[maybe_unused]] const ssize_t sent = send(connection, _response.data(), _response.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
  }
  close(connection);
}

int LocalHttpServer::AcceptOne() {
  const auto deadline = std::chrono::steady_clock::now() + LIFETIME;
  while (!_stop && std::chrono::steady_clock::now() < deadline) {
    if (Readable(_listener)) return accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
  }
  return -1;
}

void LocalHttpServer::ReadRequest(int connection) {
  const auto deadline = std::chrono::steady_clock::now() + LIFETIME;
  std::string received;
  // The head may arrive in pieces, so the search covers everything received so far. A body is not
  // waited for.
  while (!_stop && received.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    if (!Readable(connection)) continue;
    char buffer[1024];
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  std::lock_guard lock(_mutex);
  _request = received;
}

// True when the response may go out; a silent server just waits to be stopped.
bool LocalHttpServer::WaitUntilReleasedOrStopped() {
  std::unique_lock lock(_mutex);
  if (_mode == Mode::Answer) return true;
  // A release that came earlier counts too, since the flag stays set. If the time runs out first,
  // the result is still true unless the server is stopping.
  _wake.wait_for(lock, LIFETIME, [this] { return _stop.load() || (_mode != Mode::Silent && _released); });
  return !_stop;
}

}  // namespace hush
