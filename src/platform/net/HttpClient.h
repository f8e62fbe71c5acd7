#pragma once
// HttpClient: GET requests off the main thread (the online probe), through
// libcurl. Each request runs on its own worker thread and finishes within its
// timeout; only http and https are spoken, redirects included.
#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"

namespace hush {

class HttpClient {
public:
  // Bodies beyond this are cut off and the request fails: a probe wants a few bytes.
  static constexpr std::size_t MAX_BODY_BYTES = 8u << 20;
  static constexpr float DEFAULT_TIMEOUT = 10.0f;

  // Returns at once; poll IsDone() or co_await the request. A non-positive
  // timeout means DEFAULT_TIMEOUT; a positive connect timeout bounds the wait
  // for the connection alone (a host that never answers the handshake).
  static std::shared_ptr<HttpRequest> Get(std::string url, float timeoutSeconds = DEFAULT_TIMEOUT,
                                          float connectTimeoutSeconds = 0);
};

}  // namespace hush
