#include "platform/services/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/services/Log.h"

namespace hush {

namespace {

struct OpenerState {
  std::mutex mutex;
  std::vector<std::vector<std::string>>* recorder = nullptr;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

// Runs in the forked child, where only async-signal-safe calls belong. The child
// forks again and exits at once, so the handler is adopted by init and the game
// reaps a process that is already gone: no zombie, no wait on the handler.
[[noreturn]] void RunDetached(char* const* argv, int reportFd) {
  const pid_t handler = fork();
  if (handler != 0) _exit(handler < 0 ? 1 : 0);
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // The headless runner's stdout is its trace: keep the handler's chatter out of it.
  const int devNull = open("/dev/null", O_RDWR);
  if (devNull >= 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    if (devNull > STDERR_FILENO) close(devNull);
  }
  execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t ignored = write(reportFd, &error, sizeof error);
  _exit(127);
}

// The report pipe closes on exec, so reading it tells whether the handler started.
int ReadExecError(int reportFd) {
  int error = 0;
  ssize_t n = 0;
  do {
    n = read(reportFd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

bool Launch(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  std::array<int, 2> report{};
  if (pipe2(report.data(), O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child == 0) RunDetached(argv.data(), report[1]);
  close(report[1]);
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const int execError = child > 0 ? ReadExecError(report[0]) : 0;
  close(report[0]);
  if (execError != 0) Log::Warning("Cannot start " + command[0] + ": " + std::strerror(execError));
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && execError == 0;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  static constexpr std::array<std::string_view, 4> schemes = {"http://", "https://", "market://", "itms-apps://"};
  if (HasControlCharacter(url)) return false;
  for (const std::string_view scheme : schemes) {
    if (url.size() > scheme.size() && StartsWithNoCase(url, scheme)) return true;
  }
  return false;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("Refused to open the URL \"" + url + "\"");
    return false;
  }
  const std::vector<std::string> command = CommandFor(url);
  {
    std::lock_guard lock(State().mutex);
    if (State().recorder != nullptr) {
      State().recorder->push_back(command);
      return true;
    }
  }
  if (Launch(command)) return true;
  Log::Warning("Could not open the URL \"" + url + "\"");
  return false;
}

void UrlOpener::SetRecorder(std::vector<std::vector<std::string>>* recorded) {
  std::lock_guard lock(State().mutex);
  State().recorder = recorded;
}

}  // namespace hush
