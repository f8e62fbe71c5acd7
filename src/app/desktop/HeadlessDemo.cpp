#include "app/desktop/HeadlessDemo.h"

#include <filesystem>

#include "app/desktop/DesktopOptions.h"
#include "app/common/SimRunner.h"
#include "platform/engine/Assets.h"

namespace hush {

int HeadlessDemo::Run(const DesktopOptions& options, std::ostream& out) {
  SimOptions sim;
  sim.scene = Assets::Resolve(SCENE).string();
  std::error_code ec;
  if (const auto scenario = Assets::Resolve(SCENARIO); std::filesystem::exists(scenario, ec))
    sim.scenario = scenario.string();
  sim.seed = options.seed;
  sim.dataDir = options.dataDir;
  sim.assets = Assets::Root().string();
  SimRunner runner(sim, out);
  return runner.Run();
}

}  // namespace hush
