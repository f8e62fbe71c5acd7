#pragma once
// SimRunner: the headless runner behind hush-sim, usable in-process by tests.
// It makes an engine without a window (the null audio device), hooks the
// log, analytics, prefs, sounds and scene loads into the trace, loads the
// scenario and the scene, runs fixed frames while carrying out the steps that
// are due, and prints the requested dumps at the end.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/common/CaptionTrace.h"
#include "app/common/ScenarioPlayer.h"
#include "app/common/SimActions.h"
#include "app/common/SimOptions.h"
#include "app/common/SimScenario.h"
#include "app/common/SimTrace.h"
#include "platform/engine/Event.h"

namespace hush {

class AudioClip;
class AudioSource;
class Engine;
class Scene;

class SimRunner {
 public:
  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_RUN_ERRORS = 1;  // the run finished, but a step or a dump failed
  static constexpr int EXIT_BAD_INPUT = 2;
  static constexpr float DEFAULT_SECONDS = 10;  // without a scenario
  static constexpr float TAIL_SECONDS = 1;      // after the last step, so its effects show
  static constexpr float MAX_SECONDS = 3600;    // steps that never come due stop here

  SimRunner(SimOptions options, std::ostream& out);
  ~SimRunner();
  SimRunner(const SimRunner&) = delete;
  SimRunner& operator=(const SimRunner&) = delete;

  // The whole run; returns the process exit status.
  int Run();
  // After Run, the engine still holds the final scene for a caller to inspect.
  Engine& engine() { return *_engine; }

 private:
  void Hook();
  void Unhook();
  bool LoadInputs();
  void ChooseAssets();
  void RunFrames();
  void RunScheduledFrames();
  void Frame();

  SimOptions _options;
  SimTrace _trace;
  SimActions _actions;
  std::unique_ptr<Engine> _engine;
  ScenarioPlayer _scenario;
  std::vector<SimRef> _dumps;
  bool _stderrWas = true;
  bool _assetsOverridden = false;
  bool _clockOverridden = false;
  std::string _scene;                                               // the scene file as found
  std::unique_ptr<CaptionTrace> _captions;                          // with --captions
  int _logListener = 0, _analyticsListener = 0, _prefListener = 0;  // process-wide services' tokens
  Subscription<Scene&> _onSceneLoaded;
  Subscription<const AudioSource&, const AudioClip&> _onSound;
};

}  // namespace hush
