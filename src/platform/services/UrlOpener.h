#pragma once
// UrlOpener: hands a web or store link to the desktop's URL handler
// (xdg-open), as the "rate us" and "more games" buttons need. Only http(s) and
// the store schemes pass; the URL is one argv element, never seen by a shell,
// and the game does not wait for the handler. Tests install a recorder instead.
#include <string>
#include <string_view>
#include <vector>

namespace hush {

class UrlOpener {
 public:
  // False, with a warning, when the URL is refused or the handler cannot start.
  static bool Open(const std::string& url);
  // http://, https://, market:// or itms-apps:// (any case) followed by something, with no control characters.
  static bool IsAllowed(std::string_view url);
  // The handler's command line for an accepted URL.
  static std::vector<std::string> CommandFor(const std::string& url) { return {"xdg-open", url}; }

  // While set, Open appends the command line of each accepted URL here instead
  // of running it; null runs the handler again. The vector must outlive its use.
  static void SetRecorder(std::vector<std::vector<std::string>>* recorded);
};

}  // namespace hush
