/*
 * Sends lines through the static Log calls and checks where they arrive: listeners, stderr and a
 * file. Listeners, the stderr switch and the open file are shared by the whole process, so each
 * test undoes what it changed. LogRecorder is the listener used most, and it hears lines only
 * during its own lifetime.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "platform/services/Log.h"
#include "platform/services/LogRecorder.h"

namespace hush {
namespace {

TEST(Log, RecorderKeepsLevelAndTextAsGiven) {
  LogRecorder log;
  Log::Info("Сосед уснул");  // game lines may be Russian
  Log::Warning("door 3 is stuck");
  Log::Error("no scene \"Flat9\"");

  const std::vector<LogEntry> entries = log.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[0].text, "Сосед уснул");
  EXPECT_EQ(entries[2].text, "no scene \"Flat9\"");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "stuck"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "stuck"));  // right text, wrong level
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Log, RecorderHearsNothingBeforeItsBirthOrAfterItsDeath) {
  LogRecorder outer;
  Log::Info("before");
  {
    LogRecorder inner;
    Log::Info("during");
    EXPECT_FALSE(inner.Contains(LogLevel::Info, "before"));
    EXPECT_TRUE(inner.Contains(LogLevel::Info, "during"));
  }
  Log::Info("after");  // must not reach the dead recorder
  // The outer recorder also hears the line meant for the inner one: "before", "during" and "after"
  // make three.
  EXPECT_EQ(outer.Count(LogLevel::Info), 3);
}

TEST(Log, RemovedListenerIsNotCalledAgainEvenFromInsideACall) {
  int calls = 0;
  // Declared ahead of the lambda, which captures it by reference. The real id is assigned when
  // AddListener returns, before the first line is logged.
  int id = 0;
  id = Log::AddListener([&](LogLevel, const std::string&) {
    ++calls;
    // The listener removes itself while the log is in the middle of calling it, so RemoveListener
    // must neither deadlock nor disturb the dispatch that is under way.
    Log::RemoveListener(id);
  });
  Log::Info("one");
  Log::Info("two");
  EXPECT_EQ(calls, 1);
}

TEST(Log, StderrCanBeSwitchedOff) {
  // The earlier setting is kept and put back, so the test leaves the switch as it found it.
  const bool wasOn = Log::StderrEnabled();
  Log::SetStderr(true);
  testing::internal::CaptureStderr();
  Log::Warning("visible line");
  Log::SetStderr(false);
  Log::Warning("hidden line");
  const std::string printed = testing::internal::GetCapturedStderr();
  Log::SetStderr(wasOn);

  EXPECT_NE(printed.find("warning: visible line"), std::string::npos);
  EXPECT_EQ(printed.find("hidden line"), std::string::npos);
}

TEST(Log, FileGetsEveryLineWithItsLevel) {
  TempFolder folder;
  const auto file = folder / "logs/hush.log";  // the folder is made on open
  ASSERT_TRUE(Log::OpenFile(file));
  Log::Info("первая");
  Log::Error("second");
  Log::CloseFile();
  Log::Info("after close");

  // Comparing the full contents also proves that the line logged after CloseFile was not written,
  // and that lines carry a level but no time stamp.
  EXPECT_EQ(TempFolder::ReadFile(file), "info: первая\nerror: second\n");
}

TEST(Log, LinesFromManyThreadsArriveWhole) {
  TempFolder folder;
  ASSERT_TRUE(Log::OpenFile(folder / "threads.log"));
  LogRecorder log;
  const bool wasOn = Log::StderrEnabled();
  Log::SetStderr(false);
  constexpr int THREADS = 8;
  constexpr int LINES = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < LINES; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  // All writers must finish before the file is closed, otherwise late lines would be missing from
  // it.
  for (std::thread& thread : threads) thread.join();
  Log::CloseFile();
  Log::SetStderr(wasOn);

  EXPECT_EQ(log.Count(LogLevel::Info), THREADS * LINES);
  std::istringstream lines(TempFolder::ReadFile(folder / "threads.log"));
  // regex_match needs the entire line to fit, so two lines mixed together or a line cut short
  // fails.
  const std::regex whole("info: thread [0-9]+ line [0-9]+");
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_TRUE(std::regex_match(line, whole)) << line;
  }
  // 8 threads with 200 lines each make 1600. Together with the pattern check this shows that no
  // line was lost or split.
  EXPECT_EQ(count, THREADS * LINES);
}

}  // namespace
}  // namespace hush
