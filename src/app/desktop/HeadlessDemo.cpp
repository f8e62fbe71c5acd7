/*
 * Plays the demo scene through SimRunner without a window and returns its status, either streaming
 * the trace or holding it back for DemoAccount.
 */
#include "app/desktop/HeadlessDemo.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/common/SimRunner.h"
#include "app/desktop/DemoAccount.h"
#include "app/desktop/DesktopOptions.h"
#include "platform/engine/Assets.h"

namespace hush {

int HeadlessDemo::Run(const DesktopOptions& options, std::ostream& out) {
  SimOptions sim;
  sim.scene = Assets::Resolve(SCENE).string();
  std::error_code ec;
  // The error_code overload makes a failed lookup count as no scenario instead of throwing.
  if (const auto scenario = Assets::Resolve(SCENARIO); std::filesystem::exists(scenario, ec))
    sim.scenario = scenario.string();
  sim.seed = options.seed;
  sim.dataDir = options.dataDir;
  sim.assets = Assets::Root().string();
  if (options.trace) {
    SimRunner runner(sim, out);
    return runner.Run();
  }
  // The account is told once the run is over: it pairs each step with what followed.
  std::ostringstream trace;
  SimRunner runner(sim, trace);
  const int status = runner.Run();
  std::ifstream steps(sim.scenario);
  // With exceptions off, steps that cannot be read or parsed become a discarded JSON value rather
  // than ending the run.
  out << DemoAccount::Write(nlohmann::json::parse(steps, nullptr, false), trace.str());
  return status;
}

}  // namespace hush
