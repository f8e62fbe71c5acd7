/*
 * Checks a typed key-value store that lives in memory and is written to a JSON file on Save. Most
 * tests write through one PrefStore and read through another on the same path, which proves that
 * the values went through the disk. The rest cover what protects a player's progress: damaged
 * files are moved aside, unreadable ones are left alone, failed saves stay dirty, and concurrent
 * copies never leave a half-written file. The data folder is process-wide, so tests that change it
 * reset it at the end.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/services/LogRecorder.h"
#include "platform/services/PrefStore.h"

namespace hush {
namespace {

// Directory iteration has no fixed order, so the names are sorted to make them comparable with a
// fixed list.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PrefStore, ValuesSurviveIntoAnotherInstanceOnTheSameFile) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  {
    PrefStore first(file);
    first.SetInt("Score", 241);
    first.SetInt("Negative", -7);
    first.SetFloat("Volume", 0.1f);
    first.SetString("DoorCode", "0427");
    // Quotes, a line break and non-ASCII letters need correct escaping and encoding to come back
    // unchanged.
    first.SetString("Name", "Вася \"the\" neighbour\n");
    ASSERT_TRUE(first.Save());
  }
  PrefStore second(file);
  EXPECT_EQ(second.GetInt("Score"), 241);
  EXPECT_EQ(second.GetInt("Negative"), -7);
  EXPECT_EQ(second.GetFloat("Volume"), 0.1f);  // exact, not merely close
  EXPECT_EQ(second.GetString("DoorCode"), "0427");
  EXPECT_EQ(second.GetString("Name"), "Вася \"the\" neighbour\n");
  EXPECT_FALSE(second.IsDirty());
}

TEST(PrefStore, MissingKeysGiveTheCallersDefault) {
  PrefStore store;
  EXPECT_EQ(store.GetInt("Score"), 0);
  EXPECT_EQ(store.GetInt("Score", 12), 12);
  EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("DoorCode", "none"), "none");
  EXPECT_FALSE(store.HasKey("Score"));
}

// A value keeps its type: reading it as another type gives the default.
TEST(PrefStore, TypesStayDistinctInMemoryAndOnDisk) {
  TempFolder folder;
  PrefStore store(folder / "prefs.json");
  store.SetInt("i", 5);
  store.SetFloat("f", 1.5f);
  store.SetString("s", "7");
  ASSERT_TRUE(store.Save());
  PrefStore reread(folder / "prefs.json");

  // The same checks run on the live store and on one read from disk, so a type lost in the file
  // would show up only in the second pass.
  for (const PrefStore* prefs : {&store, &reread}) {
    EXPECT_EQ(prefs->GetInt("i", -1), 5);
    // Numbers are not converted either: an int read as a float gives the default, not 5.0.
    EXPECT_EQ(prefs->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs->GetString("i", "def"), "def");
    EXPECT_EQ(prefs->GetInt("f", -1), -1);
    EXPECT_EQ(prefs->GetFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(prefs->GetInt("s", -1), -1);  // "7" is text, not a number
    EXPECT_EQ(prefs->GetString("s"), "7");
    EXPECT_TRUE(prefs->HasKey("f"));
  }
}

TEST(PrefStore, SettingAnotherTypeReplacesTheValue) {
  PrefStore store;
  store.SetInt("Quality", 2);
  store.SetString("Quality", "high");
  // A key holds one value of one type, so the earlier int is gone and not kept beside the string.
  EXPECT_EQ(store.GetInt("Quality", -1), -1);
  EXPECT_EQ(store.GetString("Quality"), "high");
}

TEST(PrefStore, FileUsesOneTypedObjectPerKey) {
  TempFolder folder;
  PrefStore store(folder / "prefs.json");
  store.SetInt("Score", 5);
  store.SetFloat("Volume", 1.5f);
  store.SetString("Code", "x");
  ASSERT_TRUE(store.Save());

  const auto saved = nlohmann::json::parse(TempFolder::ReadFile(folder / "prefs.json"));
  const auto expected = R"({"Score": {"int": 5}, "Volume": {"float": 1.5}, "Code": {"string": "x"}})";
  // Both sides are parsed first, so key order and spacing in the file do not matter.
  EXPECT_EQ(saved, nlohmann::json::parse(expected));
}

TEST(PrefStore, SaveReplacesTheFileAndLeavesNoTempFile) {
  TempFolder folder;
  const auto file = folder / "nested/deeper/prefs.json";  // folders are made as needed
  PrefStore store(file);
  store.SetInt("Score", 1);
  ASSERT_TRUE(store.Save());
  // Removing the first key shows that a save replaces the old contents. If it merged with them,
  // "Score" would come back on the reread.
  store.DeleteKey("Score");
  store.SetInt("Best", 2);
  ASSERT_TRUE(store.Save());

  EXPECT_EQ(FilesIn(file.parent_path()), std::vector<std::string>{"prefs.json"});
  PrefStore reread(file);
  EXPECT_FALSE(reread.HasKey("Score"));
  EXPECT_EQ(reread.GetInt("Best"), 2);
}

TEST(PrefStore, SaveFailureIsReportedNotThrown) {
  TempFolder folder;
  TempFolder::WriteFile(folder / "blocker", "a file where a folder should be");
  LogRecorder log;
  PrefStore store(folder / "blocker/prefs.json");
  store.SetInt("Score", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.IsDirty());  // still owed to disk
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "blocker/prefs.json"));
}

TEST(PrefStore, SetMarksDirtyAndSaveIfDirtyWritesOnlyThen) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  PrefStore store(file);
  // With nothing to write the call still returns true: the result means that no change is left
  // unsaved, not that a file was written.
  EXPECT_TRUE(store.SaveIfDirty());
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing to write yet

  store.SetInt("Antialiasing", 1);
  EXPECT_TRUE(store.IsDirty());
  EXPECT_TRUE(store.SaveIfDirty());
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(PrefStore(file).GetInt("Antialiasing"), 1);

  // Deleting counts as a change, so the emptied store has to reach the disk as well.
  store.DeleteAll();
  EXPECT_TRUE(store.IsDirty());
  EXPECT_TRUE(store.SaveIfDirty());
  EXPECT_FALSE(PrefStore(file).HasKey("Antialiasing"));
}

TEST(PrefStore, ListenersHearEverySetAsText) {
  PrefStore store;
  std::vector<std::string> writes;
  const int id =
      store.AddListener([&](const std::string& key, const std::string& value) { writes.push_back(key + "=" + value); });
  store.SetInt("Score", 5);
  store.SetFloat("Volume", 1.5f);
  store.SetFloat("Third", 0.1f);
  store.SetString("Code", "Код");
  store.SetInt("Score", 5);  // the same value is still a write
  store.RemoveListener(id);
  store.SetInt("Score", 6);

  // Floats arrive in short form: 0.1f is "0.1", not the longer digits of its binary value. The
  // write after RemoveListener is absent.
  EXPECT_EQ(writes, (std::vector<std::string>{"Score=5", "Volume=1.5", "Third=0.1", "Code=Код", "Score=5"}));
}

TEST(PrefStore, NonFiniteFloatsAreRefused) {
  LogRecorder log;
  PrefStore store;
  store.SetFloat("Volume", 0.25f);
  store.SetFloat("Volume", std::numeric_limits<float>::infinity());
  store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  // A refused value leaves the earlier one in place. JSON has no way to write infinity or NaN, so
  // storing one would spoil the saved file.
  EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// The name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
struct DamagedFile {
  const char* name;
  std::string contents;
};

// Well-formed contents, used to make the truncated case. Half of its 53 characters is 26, so the
// cut falls inside "DoorCode", after a complete Score entry. That entry must be refused with the
// rest.
const std::string VALID = R"({"Score": {"int": 5}, "DoorCode": {"string": "0427"}})";

class PrefStoreDamagedFile : public testing::TestWithParam<DamagedFile> {};

// However the file got damaged, the player keeps playing: the bad file is kept
// aside for a look, one warning names it, and new progress saves normally.
TEST_P(PrefStoreDamagedFile, IsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  TempFolder::WriteFile(file, GetParam().contents);
  LogRecorder log;

  PrefStore store(file);
  // Even entries that could still be read are dropped: a damaged file is rejected as a whole.
  EXPECT_FALSE(store.HasKey("Score"));
  EXPECT_FALSE(store.HasKey("DoorCode"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));
  EXPECT_FALSE(std::filesystem::exists(file));
  // The backup holds the exact bytes of the damaged file, so nothing in it is lost by moving it.
  EXPECT_EQ(TempFolder::ReadFile(folder / "prefs.json.bak"), GetParam().contents);

  store.SetInt("Score", 9);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(file).GetInt("Score"), 9);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // the fresh file reads cleanly
}

// The first three are not valid JSON and the fourth is valid but not an object. The others are
// valid objects whose entries break the rule of one known type per key with a matching value.
// 9999999999, for example, is above the 32-bit limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreDamagedFile,
                         testing::Values(DamagedFile{"Garbage", "\x01\x02 not json at all"},
                                         DamagedFile{"Truncated", VALID.substr(0, VALID.size() / 2)},
                                         DamagedFile{"Empty", ""}, DamagedFile{"NotAnObject", "[1, 2, 3]"},
                                         DamagedFile{"UntypedValue", R"({"Score": 5})"},
                                         DamagedFile{"UnknownType", R"({"Score": {"bool": true}})"},
                                         DamagedFile{"IntHoldingFraction", R"({"Score": {"int": 1.5}})"},
                                         DamagedFile{"IntOutOfRange", R"({"Score": {"int": 9999999999}})"},
                                         DamagedFile{"StringHoldingNumber", R"({"DoorCode": {"string": 427}})"},
                                         DamagedFile{"TwoTypes", R"({"Score": {"int": 1, "float": 1.0}})"}),
                         [](const testing::TestParamInfo<DamagedFile>& row) { return std::string(row.param.name); });

// A first start has no file, which must not be treated as damage: no warning and no backup.
TEST(PrefStore, MissingFileIsAnEmptyStoreWithoutComplaint) {
  TempFolder folder;
  LogRecorder log;
  PrefStore store(folder / "prefs.json");
  EXPECT_FALSE(store.HasKey("Score"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.bak"));
}

TEST(PrefStoreDataFolder, FollowsXdgThenHomeUnlessSet) {
  // HOME is fixed for the whole test, so the expected fallback does not depend on the machine.
  ScopedEnv home("HOME", "/home/tester");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(PrefStore::DataFolder(), "/data/xdg/hush");
  }
  {
    // A null value stands for the variable being unset, which leads to the fallback below HOME.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(PrefStore::DataFolder(), "/home/tester/.local/share/hush");
  }
  {
    // A relative path in this variable is ignored, so the result is the same as when it is unset.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(PrefStore::DataFolder(), "/home/tester/.local/share/hush");
  }
  PrefStore::SetDataFolder("/games/hush-data");
  EXPECT_EQ(PrefStore::DataFolder(), "/games/hush-data");
  EXPECT_EQ(PrefStore::DefaultFile(), "/games/hush-data/prefs.json");
  // An empty path removes the override, and the environment decides again.
  PrefStore::SetDataFolder({});
  EXPECT_EQ(PrefStore::DataFolder(), "/home/tester/.local/share/hush");
}

TEST(PrefStoreDataFolder, InstanceReadsAndSavesTheCurrentFoldersFile) {
  TempFolder first;
  TempFolder second;
  {
    PrefStore seed(first / "prefs.json");
    seed.SetInt("Score", 100);
    ASSERT_TRUE(seed.Save());
  }
  PrefStore::SetDataFolder(first.path());
  // Instance is asked for anew after each folder change, since it has to serve the file of the
  // folder that is set at that moment.
  EXPECT_EQ(PrefStore::Instance().GetInt("Score"), 100);

  PrefStore::SetDataFolder(second.path() / "hush");
  EXPECT_FALSE(PrefStore::Instance().HasKey("Score"));
  PrefStore::Instance().SetInt("Score", 7);
  EXPECT_TRUE(PrefStore::Instance().SaveIfDirty());
  EXPECT_EQ(PrefStore(second / "hush/prefs.json").GetInt("Score"), 7);
  // The first folder's file still holds 100, so moving to another folder neither carried values
  // over nor wrote to the old place.
  EXPECT_EQ(PrefStore(first / "prefs.json").GetInt("Score"), 100);
  PrefStore::SetDataFolder({});
}

}  // namespace
}  // namespace hush

namespace hush {
namespace {

// Two copies once shared "prefs.json.tmp", opened with truncation: readers saw
// empty or torn files. Each save now has a temp file of its own.
TEST(PrefStoreTwoCopies, EveryReadWhileTwoProcessesSaveHoldsOneWrittenVersion) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  // Runs only in a forked child and leaves through _exit. Returning would let the child continue
  // the test itself and run the destructors of objects that belong to the parent, such as the
  // temporary folder.
  auto saver = [&](int id) {
    PrefStore store(file);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    for (int n = 1; std::chrono::steady_clock::now() < end; ++n) {
      store.SetString("Writer", std::to_string(id));
      store.SetInt("Count", n);
      if (!store.Save()) _exit(1);
    }
    _exit(0);
  };
  std::vector<pid_t> children;
  for (int id = 1; id <= 2; ++id) {
    const pid_t child = fork();
    // saver does not return, so only the parent goes on to collect the process ids.
    if (child == 0) saver(id);
    children.push_back(child);
  }
  int reads = 0, torn = 0;
  for (bool running = true; running;) {
    running = false;
    // With WNOHANG, waitpid returns 0 while a child still runs, and its id or -1 once it has
    // ended. The |= operator does not short-circuit, so both children are polled in every round.
    // The body goes on after the last one ends, which gives one final read.
    for (pid_t child : children) running |= waitpid(child, nullptr, WNOHANG) == 0;
    // Until the first save has finished there is no file to read, and that does not count as torn.
    if (!std::filesystem::exists(file)) continue;
    // The last argument turns exceptions off. Broken text gives a discarded value, which is not an
    // object and is therefore counted as torn.
    const nlohmann::json j = nlohmann::json::parse(TempFolder::ReadFile(file), nullptr, false);
    ++reads;
    const bool whole = j.is_object() && j.contains("Count") && j.contains("Writer") &&
                       (j["Writer"]["string"] == "1" || j["Writer"]["string"] == "2");
    torn += whole ? 0 : 1;
  }
  // Guards against an empty success: without enough reads, zero torn ones would prove nothing.
  EXPECT_GT(reads, 10);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"prefs.json"}) << "no temp file is left behind";
}

TEST(PrefStoreTwoCopies, TheSecondCopyReadsAndWarnsOnceBeforeWriting) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  PrefStore first(file);
  first.SetInt("Best", 7);
  ASSERT_TRUE(first.Save());
  // Created after the first save, so the counts below cover only what follows it.
  LogRecorder log;
  PrefStore second(file);
  EXPECT_EQ(second.GetInt("Best"), 7);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "reading is fine";
  second.SetInt("Best", 8);
  EXPECT_TRUE(second.Save());
  EXPECT_TRUE(second.Save());
  // The second copy saved twice but warned once. Its saves still succeed, so the warning informs
  // and does not block.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Another copy of the game uses"));
  EXPECT_TRUE(first.Save());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the copy holding the folder saves without a word";
}

// An unreadable file was once taken as empty and saved over.
TEST(PrefStore, AnUnreadableFileIsKeptAndNothingIsSavedOverItSaidOnce) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  // A folder stands at the file's own path. It exists but cannot be read as a file, which is a
  // different case from a missing or a damaged one.
  std::filesystem::create_directories(file / "entry");  // a read fails as on an I/O error
  LogRecorder log;
  PrefStore store(file);
  store.SetInt("Best", 3);
  // Saving is refused because the contents on disk are unknown. The value stays in memory and the
  // store stays dirty.
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "saving nothing until it can be read"));
  EXPECT_TRUE(std::filesystem::exists(file / "entry")) << "kept";
  EXPECT_TRUE(store.IsDirty());
}

TEST(PrefStore, EachCorruptionGetsANumberedBackupAndTheOldestGoes) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  // One round more than the number of backups kept, so the last round has to push one out.
  for (int i = 1; i <= PrefStore::MAX_BACKUPS + 1; ++i) {
    TempFolder::WriteFile(file, "damaged " + std::to_string(i));
    // Opening the store is enough to move the damaged file aside, with no save needed.
    PrefStore store(file);
  }
  // The newest backup has the plain name and older ones move up by one number. After four rounds
  // "damaged 1" is the one dropped, so three remain.
  EXPECT_EQ(TempFolder::ReadFile(folder / "prefs.json.bak"), "damaged 4");
  EXPECT_EQ(TempFolder::ReadFile(folder / "prefs.json.bak.1"), "damaged 3");
  EXPECT_EQ(TempFolder::ReadFile(folder / "prefs.json.bak.2"), "damaged 2");
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.bak.3"));
}

TEST(PrefStore, CannotSaveSaysWhyOnceAndAStaleTempFolderDoesNotBlock) {
  TempFolder folder;
  // A folder with this name would block any save that used it as its temporary file, so the save
  // below passes only with a different name.
  std::filesystem::create_directories(folder / "prefs.json.tmp");  // left by an old version
  PrefStore good(folder / "prefs.json");
  good.SetInt("Best", 1);
  EXPECT_TRUE(good.Save());

  TempFolder::WriteFile(folder / "blocker", "a file where a folder should be");
  LogRecorder log;
  PrefStore store(folder / "blocker/prefs.json");
  store.SetInt("Score", 1);
  // Each attempt fails and reports so through its result, while the log gets one line for all
  // three.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "not repeated at every retry";
  // This is the system's own text for the error, so the warning gives the cause and not just the
  // path.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not a directory"));
}

}  // namespace
}  // namespace hush
