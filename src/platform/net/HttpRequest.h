#pragma once
// HttpRequest: one GET started by HttpClient::Get. A routine can co_await it;
// the results are readable once IsDone() and read as empty before that. The
// worker thread keeps its own reference, so dropping a request early is safe.
#include <string>

#include "platform/engine/AsyncOperation.h"

namespace hush {

class HttpRequest : public AsyncOperation {
 public:
  explicit HttpRequest(std::string url) : _url(std::move(url)) {}

  const std::string& url() const { return _url; }
  // The whole answer arrived with a 2xx status.
  bool Succeeded() const { return IsDone() && _error.empty() && _status >= 200 && _status < 300; }
  // 0 when no answer arrived (refused, timed out before the headers, bad URL).
  long StatusCode() const { return IsDone() ? _status : 0; }
  // Empty on success; the transport's reason, or "HTTP <status>".
  std::string Error() const { return IsDone() ? _error : std::string(); }
  std::string Body() const { return IsDone() ? _body : std::string(); }

  // Publishes the results, once: the worker calls it (and a test's fake may).
  void Finish(long status, std::string body, std::string error);

 private:
  const std::string _url;
  long _status = 0;
  std::string _body;
  std::string _error;
};

}  // namespace hush
