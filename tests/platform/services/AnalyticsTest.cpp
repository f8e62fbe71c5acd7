/*
 * Checks that custom events reach both a JSON-lines file and in-memory recorders, and that the two
 * work independently of each other. Analytics is used through static calls, so an open file and
 * the data folder are shared state: a test that opens a file closes it before reading it back, and
 * one that sets the data folder resets it. FakeClock fixes the time stamps so that they can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "TempFolder.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LogRecorder.h"
#include "platform/services/PrefStore.h"

namespace hush {
namespace {

// Parses each line by itself. A blank or broken line makes parse throw, which fails the calling
// test, so the format of every line is checked along the way.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::istringstream text(TempFolder::ReadFile(file));
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(Analytics, FileGetsOneStampedLinePerEventAndKeepsEarlierSessions) {
  TempFolder folder;
  const auto file = folder / "analytics.jsonl";
  // The start time and the step of 2.0 are exact in binary, so the stamps can be compared with
  // plain equality.
  FakeClock clock(1700000000.5, LocalDate::Make(2023, 11, 14));
  ASSERT_TRUE(Analytics::OpenFile(file));
  Analytics::CustomEvent("Eating Food");
  clock.Advance(2.0);
  Analytics::CustomEvent("Ачивка \"Тишина\"");
  Analytics::CloseFile();
  Analytics::CustomEvent("not written: the file is closed");
  ASSERT_TRUE(Analytics::OpenFile(file));  // a later session appends
  Analytics::CustomEvent("GameOver1");
  Analytics::CloseFile();

  const std::vector<nlohmann::json> lines = JsonLines(file);
  ASSERT_EQ(lines.size(), 3u);
  // The whole object is compared, so an extra key in the line would fail as well as a wrong value.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"t": 1700000000.5, "event": "Eating Food"})"));
  // 1700000000.5 plus the 2.0 seconds advanced, which shows that the stamp is taken at the event
  // and not when the file is opened.
  EXPECT_EQ(lines[1]["t"], 1700000002.5);
  EXPECT_EQ(lines[1]["event"], "Ачивка \"Тишина\"");
  EXPECT_EQ(lines[2]["event"], "GameOver1");
}

TEST(Analytics, DefaultFileLivesInTheDataFolder) {
  TempFolder folder;
  PrefStore::SetDataFolder(folder / "data");
  EXPECT_EQ(Analytics::DefaultFile(), folder / "data/analytics.jsonl");
  ASSERT_TRUE(Analytics::OpenFile());
  Analytics::CustomEvent("Start");
  Analytics::CloseFile();
  // An empty path drops the override. Without this the following tests would still point at this
  // test's temporary folder.
  PrefStore::SetDataFolder({});

  const std::vector<nlohmann::json> lines = JsonLines(folder / "data/analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "Start");
}

TEST(Analytics, RecordersSeeEventsInOrderWhileTheyLive) {
  AnalyticsRecorder outer;
  Analytics::CustomEvent("Bottle");
  {
    AnalyticsRecorder inner;
    Analytics::CustomEvent("Bottle");
    Analytics::CustomEvent("Macho");
    // The inner recorder misses the first "Bottle", sent before it existed. The outer one hears
    // all four events, including those sent while the inner one was alive.
    EXPECT_EQ(inner.events(), (std::vector<std::string>{"Bottle", "Macho"}));
  }
  Analytics::CustomEvent("Bottle");

  EXPECT_EQ(outer.events(), (std::vector<std::string>{"Bottle", "Bottle", "Macho", "Bottle"}));
  EXPECT_EQ(outer.Count("Bottle"), 3);
  EXPECT_EQ(outer.Count("Weed"), 0);
  outer.Clear();
  EXPECT_TRUE(outer.events().empty());
}

TEST(Analytics, EmptyNameIsDroppedWithAWarning) {
  AnalyticsRecorder analytics;
  LogRecorder log;
  Analytics::CustomEvent("");
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Analytics, UnwritableFileIsReportedNotThrown) {
  TempFolder folder;
  // A plain file stands where a folder is needed, so the path cannot be opened whatever
  // permissions the test runs with.
  TempFolder::WriteFile(folder / "blocker", "");
  LogRecorder log;
  EXPECT_FALSE(Analytics::OpenFile(folder / "blocker/analytics.jsonl"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "blocker/analytics.jsonl"));
  AnalyticsRecorder analytics;
  Analytics::CustomEvent("StillCounted");  // listeners work without a file
  EXPECT_EQ(analytics.Count("StillCounted"), 1);
}

}  // namespace
}  // namespace hush
