#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>

namespace hush {

namespace {

struct Transfer {
  std::string body;
  bool overflow = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.body.size() + bytes > HttpClient::MAX_BODY_BYTES) {
    transfer.overflow = true;
    return 0;  // makes curl stop with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// curl_global_init is not thread-safe; the first Get, on the main thread, runs it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long TimeoutMs(float seconds) {
  if (!(seconds > 0.0f)) seconds = HttpClient::DEFAULT_TIMEOUT;
  return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

void Configure(CURL* curl, const HttpRequest& request, long timeoutMs, long connectMs, Transfer& transfer,
               char* errorBuffer) {
  curl_easy_setopt(curl, CURLOPT_URL, request.url().c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, connectMs));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for timeouts: we are not the main thread
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

std::string DescribeFailure(CURLcode code, const char* errorBuffer, const Transfer& transfer) {
  if (transfer.overflow) return "response body too large";
  if (errorBuffer[0] != '\0') return errorBuffer;
  return curl_easy_strerror(code);
}

// A write to a socket the peer closed raises SIGPIPE in the writing thread,
// which would end the game; blocked here, the write fails with EPIPE instead.
void BlockSigpipeInThisThread() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

void Perform(const std::shared_ptr<HttpRequest>& request, long timeoutMs, long connectMs) {
  BlockSigpipeInThisThread();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    request->Finish(0, {}, "could not start an HTTP transfer");
    return;
  }
  Transfer transfer;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Configure(curl, *request, timeoutMs, connectMs, transfer, errorBuffer);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) {
    request->Finish(status, {}, DescribeFailure(code, errorBuffer, transfer));
  } else if (status < 200 || status >= 300) {
    request->Finish(status, std::move(transfer.body), "HTTP " + std::to_string(status));
  } else {
    request->Finish(status, std::move(transfer.body), {});
  }
}

}  // namespace

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, float timeoutSeconds, float connectTimeoutSeconds) {
  InitCurlOnce();
  auto request = std::make_shared<HttpRequest>(std::move(url));
  // Detached: the thread owns a reference, so the caller may drop the request
  // at any time, and the timeout bounds how long the thread lives.
  try {
    const long connectMs = TimeoutMs(connectTimeoutSeconds > 0 ? connectTimeoutSeconds : CONNECT_TIMEOUT);
    std::thread(Perform, request, TimeoutMs(timeoutSeconds), connectMs).detach();
  } catch (const std::system_error& error) {
    request->Finish(0, {}, std::string("could not start a worker thread: ") + error.what());
  }
  return request;
}

}  // namespace hush
