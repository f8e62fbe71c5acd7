/*
 * Checks which URLs UrlOpener::Open accepts and how it starts the handler. The parameterised tests
 * install a recorder, so an accepted URL ends up as an argument list in launched. The launch tests
 * go without the recorder and search a replaced PATH for xdg-open, once finding a shell script and
 * once finding nothing. Refusals and failures show in the return value and in the warnings that
 * LogRecorder collects.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/services/LogRecorder.h"
#include "platform/services/UrlOpener.h"

namespace hush {
namespace {

// Records instead of launching for the length of a test.
class UrlOpenerRecording : public testing::Test {
 protected:
  // The recorder is a pointer to a member, so the destructor clears it before launched itself is
  // destroyed.
  UrlOpenerRecording() { UrlOpener::SetRecorder(&launched); }
  ~UrlOpenerRecording() override { UrlOpener::SetRecorder(nullptr); }

  std::vector<std::vector<std::string>> launched;
  LogRecorder log;
};

class UrlOpenerRefuses : public UrlOpenerRecording, public testing::WithParamInterface<std::string> {};

TEST_P(UrlOpenerRefuses, AnythingButWebAndStoreLinks) {
  EXPECT_FALSE(UrlOpener::Open(GetParam()));
  EXPECT_TRUE(launched.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Near misses matter here as much as foreign schemes: a scheme with no host, a single slash, a
// leading space, and control characters (newline and 0x7f) inside an otherwise good link.
INSTANTIATE_TEST_SUITE_P(Cases, UrlOpenerRefuses,
                         testing::Values("file:///etc/passwd", "FILE:///home", "javascript:alert(1)",
                                         "data:text/html,<b>hi</b>", "ftp://example.com/", "", "http://",
                                         "https:/one-slash.example", " https://leading.space", "--help", "; rm -rf ~",
                                         "/usr/bin/xterm", "https://example.com/\nsecond-line",
                                         "https://example.com/\x7f"));

class UrlOpenerAccepts : public UrlOpenerRecording, public testing::WithParamInterface<std::string> {};

// The URL reaches the handler untouched as a single argument, whatever
// characters a shell would have cared about.
TEST_P(UrlOpenerAccepts, WebAndStoreLinksAsOneArgument) {
  EXPECT_TRUE(UrlOpener::Open(GetParam()));
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", GetParam()}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The upper-case link shows that the scheme is matched without regard to case, and that the URL is
// passed on as written, not lowered.
INSTANTIATE_TEST_SUITE_P(Cases, UrlOpenerAccepts,
                         testing::Values("https://example.com/", "HTTP://EXAMPLE.COM/Path?q=1",
                                         "market://details?id=com.example.hush",
                                         "itms-apps://itunes.apple.com/app/id123",
                                         "https://example.com/a;rm -rf ~ && $(reboot) `id` | cat > /tmp/x",
                                         "https://example.com/'quoted' \"double\" *glob*"));

// Polls for up to 1000 waits of 10 ms, about ten seconds, because the handler may still be running
// when Open returns.
bool WaitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::filesystem::exists(file);
}

// A stand-in handler on PATH writes down how it was called.
TEST(UrlOpenerLaunch, RunsTheHandlerByArgvAndLeavesNoChildBehind) {
  TempFolder folder;
  const auto out = folder / "called";
  const auto handler = folder / "xdg-open";
  // The script writes its argument count and first argument to a .part file and then renames it,
  // so the awaited file never appears half written.
  TempFolder::WriteFile(handler, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + ".part'\nmv '" +
                                     out.string() + ".part' '" + out.string() + "'\n");
  chmod(handler.c_str(), 0755);
  // The test folder comes first so that its xdg-open wins over an installed one; the system
  // folders stay so that the script can find mv.
  ScopedEnv path("PATH", (folder.path().string() + ":/usr/bin:/bin").c_str());
  // If a shell ever parsed this URL, the part after the semicolon would create the file pwned.
  const std::string url = "https://example.com/?a=1;touch " + (folder / "pwned").string();

  ASSERT_TRUE(UrlOpener::Open(url));
  int status = 0;
  errno = 0;
  // ECHILD means this process has no children at all, running or finished, so the handler cannot
  // linger as a zombie.
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);  // nothing left for us to reap
  EXPECT_EQ(errno, ECHILD);
  ASSERT_TRUE(WaitForFile(out));
  EXPECT_EQ(TempFolder::ReadFile(out), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(UrlOpenerLaunch, MissingHandlerIsReportedNotThrown) {
  TempFolder folder;
  ScopedEnv path("PATH", folder.path().c_str());
  LogRecorder log;
  EXPECT_FALSE(UrlOpener::Open("https://example.com/"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "xdg-open"));
}

}  // namespace
}  // namespace hush
