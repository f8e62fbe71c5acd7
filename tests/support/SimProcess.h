#pragma once
// Runs the real hush-sim binary (end-to-end tests only: they are built with
// HUSH_SIM_PATH and HUSH_SOURCE_DIR_DEFAULT) and reads its trace.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SimTraceLines.h"

namespace hush {

struct SimRun {
  int exitCode = -1;
  std::string output;
  std::vector<TraceLine> trace;

  // The value of the first dump of `ref` at or after time t.
  nlohmann::json DumpAt(const std::string& ref, double t) const {
    for (const TraceLine& line : Lines(trace, "dump", "ref", ref))
      if (line.t() >= t - 1e-6) return line.j["value"];
    ADD_FAILURE() << "no dump of " << ref << " at " << t;
    return nullptr;
  }
};

inline std::filesystem::path SourceDir() {
  const char* env = std::getenv("HUSH_SOURCE_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::path(HUSH_SOURCE_DIR_DEFAULT);
}

// Runs a shell command line; its standard output and exit status (-1 when it did not exit).
inline int RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Arguments are passed quoted, one each; standard error is dropped. A `folder`
// runs it from there.
inline SimRun RunSim(const std::vector<std::string>& args, const std::filesystem::path& folder = {}) {
  std::string command = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
  command += std::string("'") + HUSH_SIM_PATH + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " 2>/dev/null";
  SimRun run;
  run.exitCode = RunCommand(command, run.output);
  run.trace = ParseTrace(run.output);
  return run;
}

// Runs a scenario of the source tree on the game scene with a fresh data folder.
inline SimRun RunGameScenario(const std::string& scenario, std::vector<std::string> extra = {}) {
  const auto data = std::filesystem::temp_directory_path() /
                    ("hush-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(data);
  std::vector<std::string> args{"--scene",    (SourceDir() / "assets/scenes/game.json").string(),
                                "--scenario", (SourceDir() / scenario).string(),
                                "--data-dir", data.string(),
                                "--seed",     "1"};
  args.insert(args.end(), extra.begin(), extra.end());
  SimRun run = RunSim(args);
  std::filesystem::remove_all(data);
  return run;
}

}  // namespace hush
