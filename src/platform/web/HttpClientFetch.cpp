// The browser's HttpClient: the page's own fetch, asynchronous on the main
// thread, so nothing blocks a frame. The browser enforces the same-origin and
// scheme rules; only http and https are asked for here too.
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

#include "platform/net/HttpClient.h"

namespace hush {

namespace {

bool SpeaksHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// The fetch owns one reference until it ends, as the desktop's worker does.
std::shared_ptr<HttpRequest>* Owner(emscripten_fetch_t* fetch) {
  return static_cast<std::shared_ptr<HttpRequest>*>(fetch->userData);
}

void Done(emscripten_fetch_t* fetch) {
  std::unique_ptr<std::shared_ptr<HttpRequest>> owner(Owner(fetch));
  const long status = fetch->status;
  const std::size_t bytes = static_cast<std::size_t>(fetch->numBytes);
  if (bytes > HttpClient::MAX_BODY_BYTES) {
    (*owner)->Finish(status, {}, "the answer is larger than " + std::to_string(HttpClient::MAX_BODY_BYTES) + " bytes");
  } else if (status >= 200 && status < 300) {
    (*owner)->Finish(status, std::string(fetch->data, bytes), {});
  } else if (status == 0) {
    (*owner)->Finish(0, {}, "no answer (offline, refused or timed out)");
  } else {
    (*owner)->Finish(status, std::string(fetch->data, bytes), "HTTP " + std::to_string(status));
  }
  emscripten_fetch_close(fetch);
}

}  // namespace

// The browser's fetch has one timeout for the whole request; it bounds the connection too.
std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, float timeoutSeconds, float /*connectTimeoutSeconds*/) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  if (!SpeaksHttp(request->url())) {
    request->Finish(0, {}, "only http and https are spoken");
    return request;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned>((timeoutSeconds > 0 ? timeoutSeconds : DEFAULT_TIMEOUT) * 1000);
  attr.onsuccess = Done;
  attr.onerror = Done;
  attr.userData = new std::shared_ptr<HttpRequest>(request);
  emscripten_fetch(&attr, request->url().c_str());
  return request;
}

}  // namespace hush
