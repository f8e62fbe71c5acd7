#include "platform/net/HttpRequest.h"

namespace hush {

// The fields are written before MarkDone's release store and read only after
// IsDone's acquire load, so the main thread never sees them half-written.
void HttpRequest::Finish(long status, std::string body, std::string error) {
  if (IsDone()) return;
  _status = status;
  _body = std::move(body);
  _error = std::move(error);
  MarkDone();
}

}  // namespace hush
