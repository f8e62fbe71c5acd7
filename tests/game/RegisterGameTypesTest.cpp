// The explicit registration: every type a source file describes is listed in
// its subsystem's registration function, and the hub gets its services' fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "RegisterGameTypes.h"
#include "core/GameController.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

std::filesystem::path SourceDir() {
  const char* env = std::getenv("HUSH_SOURCE_DIR");
  return env && *env ? std::filesystem::path(env) / "src" : std::filesystem::path("src");
}

// Names given to HUSH_REGISTER in the game's and the engine's sources (the
// front-ends register their own, apart).
std::set<std::string> DescribedTypes() {
  std::set<std::string> names;
  const std::regex described(R"(^HUSH_REGISTER\((\w+)\))");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir())) {
    if (entry.path().extension() != ".cpp" || entry.path().string().find("/src/app/") != std::string::npos) continue;
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, match, described)) names.insert(match[1]);
  }
  return names;
}

TEST(RegisterGameTypesTest, EveryDescribedTypeIsRegistered) {
  const std::set<std::string> described = DescribedTypes();
  ASSERT_GT(described.size(), 50u) << "sources not found under " << SourceDir();
  for (const std::string& name : described)
    EXPECT_TRUE(Registry::Get().Find(name)) << name << " is described but missing from its Register<Subsystem>.cpp";
}

TEST(RegisterGameTypesTest, ASecondCallRegistersNothingTwice) {
  const size_t before = Registry::Get().AllTypes().size();
  RegisterGameTypes();  // would stop the program on a duplicate
  EXPECT_EQ(Registry::Get().AllTypes().size(), before);
}

TEST(RegisterGameTypesTest, TheHubHasTheFieldsOfTheServicesBuiltSoFar) {
  const TypeInfo* hub = Registry::Get().Find("GameController");
  ASSERT_TRUE(hub);
  for (const char* field : {"superHit", "scoreService", "soundsOnFloor", "seniorKey"})
    EXPECT_TRUE(Registry::Get().FindField(*hub, field)) << field;
}

}  // namespace
}  // namespace hush
