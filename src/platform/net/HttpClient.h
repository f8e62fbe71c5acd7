#pragma once
// HttpClient: GET requests off the main thread (the online probe), through
// libcurl. Each request runs on its own worker thread and finishes within its
// timeout; only http and https are spoken, redirects included. A peer that
// closes early gives a failed request, never a SIGPIPE to the game.
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"

namespace hush {

class HttpClient {
 public:
  // Bodies beyond this are cut off and the request fails: a probe wants a few bytes.
  static constexpr std::size_t MAX_BODY_BYTES = 8u << 20;
  static constexpr float DEFAULT_TIMEOUT = 10.0f;
  // A server that never completes the handshake fails this soon (or at the
  // whole timeout, if that is shorter) instead of holding the whole timeout.
  static constexpr float CONNECT_TIMEOUT = 3.0f;

  // Returns at once; poll IsDone() or co_await the request. A non-positive
  // timeout means DEFAULT_TIMEOUT; the connect timeout bounds the wait for the
  // connection alone (a non-positive one means CONNECT_TIMEOUT).
  static std::shared_ptr<HttpRequest> Get(std::string url, float timeoutSeconds = DEFAULT_TIMEOUT,
                                          float connectTimeoutSeconds = CONNECT_TIMEOUT);
};

}  // namespace hush
