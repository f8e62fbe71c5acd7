#include "app/common/SimRunner.h"

#include "app/common/BuildList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "ads/AdsDelayHost.h"
#include "platform/ads/VantorSimulator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/CaptionBoard.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameProfile.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Random.h"

namespace hush {
namespace {

const char* KindOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warn";
    case LogLevel::Error:
      return "error";
    default:
      return "log";
  }
}

}  // namespace

SimRunner::SimRunner(SimOptions options, std::ostream& out)
    : _options(std::move(options)), _trace(out), _actions(_trace), _scenario(_actions) {}

SimRunner::~SimRunner() { Unhook(); }

int SimRunner::Run() {
  StaticState::ResetAll();  // a run starts from a fresh process's state, also in-process
  _engine = std::make_unique<Engine>();
  if (_options.exhaustivePhysics) _engine->System<PhysicsWorld>().exhaustive = true;
  if (_options.captions) {  // the board exists only when asked for: other traces stay as they were
    _engine->System<CaptionBoard>();
    _captions = std::make_unique<CaptionTrace>();
  }
  Hook();
  if (!LoadInputs()) {
    Unhook();
    return EXIT_BAD_INPUT;
  }
  RunFrames();
  int failed = _scenario.stepsFailed();
  for (const SimRef& ref : _dumps) failed += _actions.Dump(ref) ? 0 : 1;
  PrefStore::Instance().SaveIfDirty();
  Unhook();
  return failed ? EXIT_RUN_ERRORS : EXIT_OK;
}

// --- the trace's sources ------------------------------------------------------------

void SimRunner::Hook() {
  // The wall clock moves with the simulated real time, so what waits on it
  // (the fuel's automatic refill) happens at the same moment of every run,
  // however fast or loaded the machine.
  Clock::Override([start = Clock::UtcNow()] { return start + Time::realtimeAsDouble(); }, nullptr);
  _clockOverridden = true;
  _stderrWas = Log::StderrEnabled();
  Log::SetStderr(false);  // the trace carries every line
  _logListener = Log::AddListener([this](LogLevel level, const std::string& text) {
    _trace.Line(KindOf(level), {{"text", text}});
  });
  _analyticsListener = Analytics::AddListener([this](const std::string& name) {
    _trace.Line("analytics", {{"name", name}});
  });
  AudioSystem& audio = _engine->System<AudioSystem>();
  audio.SetBackend(std::make_unique<NullAudioBackend>());  // no device: the trace is the sound
  _onSound = Subscription<const AudioSource&, const AudioClip&>(
      audio.onSoundStarted, [this](const AudioSource& source, const AudioClip& clip) {
        _trace.Line("sound", {{"clip", clip.name()}, {"object", source.gameObject().Path()}});
      });
}

void SimRunner::Unhook() {
  if (_logListener) {
    Log::RemoveListener(std::exchange(_logListener, 0));
    Log::SetStderr(_stderrWas);
  }
  if (_analyticsListener) Analytics::RemoveListener(std::exchange(_analyticsListener, 0));
  if (_prefListener) PrefStore::Instance().RemoveListener(std::exchange(_prefListener, 0));
  if (std::exchange(_assetsOverridden, false)) Assets::SetRootOverride({});
  if (std::exchange(_clockOverridden, false)) Clock::Reset();
  _onSceneLoaded.Reset();
  _onSound.Reset();
}

// Everything the command line names is checked before the scene runs, so a
// typo costs one error line and no half-run.
bool SimRunner::LoadInputs() {
  if (_options.seed) Random::Seed(*_options.seed);
  if (!_options.dataDir.empty()) PrefStore::SetDataFolder(_options.dataDir);
  _prefListener = PrefStore::Instance().AddListener([this](const std::string& key, const std::string& value) {
    _trace.Line("pref", {{"key", key}, {"value", value}});
  });
  std::string error;
  if (!_options.scenario.empty() && !_scenario.Load(_options.scenario, error)) {
    Log::Error(error);
    return false;
  }
  for (const std::string& text : _options.dumps) {
    SimRef ref;
    if (!SimRef::Parse(text, ref, error)) {
      Log::Error("--dump: " + error);
      return false;
    }
    _dumps.push_back(ref);
  }
  ChooseAssets();
  if (!Assets::Found()) {
    Log::Error(Assets::MissingMessage());
    return false;
  }
  SceneManager& scenes = _engine->sceneManager();
  // A scene of the game's own folder loads its neighbours by name (menu, loading) as the game does.
  if (const std::filesystem::path folder = std::filesystem::path(_scene).parent_path(); folder.filename() == "scenes")
    scenes.SetBuildList(BuildList::For(folder, _scene));
  else
    scenes.SetBuildList({_scene});
  SceneFile::InstallLoader();
  _engine->System<VantorSimulator>().SetFaults(_options.adsFaults);
  AdsDelayHost::Boot();                                    // the main-thread mailbox exists before any scene
  if (!scenes.LoadSceneImmediately(_scene)) return false;  // the loader logged why
  _trace.Line("scene", {{"name", _engine->activeScene().name()}});
  _onSceneLoaded = Subscription<Scene&>(scenes.sceneLoaded, [this](Scene& scene) {
    _trace.Line("scene", {{"name", scene.name()}});
  });
  return true;
}

// The content folder: the one named on the command line, else that of a scene
// under some assets/scenes/ (wherever the runner is started from), else the
// one found beside the program. A scene path missing from the working folder
// is looked up in the content, so an installed game runs from any folder.
void SimRunner::ChooseAssets() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Made absolute first: "scenes/x.json" run from inside assets/ has an empty grandparent.
  const fs::path sceneFolder = fs::absolute(_options.scene, ec).parent_path();
  if (!_options.assets.empty()) {
    Assets::SetRootOverride(fs::absolute(_options.assets, ec));
    _assetsOverridden = true;
  } else if (sceneFolder.filename() == "scenes" && fs::exists(_options.scene, ec) && !std::getenv("HUSH_ASSETS")) {
    Assets::SetRootOverride(sceneFolder.parent_path());
    _assetsOverridden = true;
  }
  _scene = _options.scene;
  if (!fs::exists(_scene, ec) && fs::exists(Assets::Resolve(_scene), ec)) _scene = Assets::Resolve(_scene).string();
}

// --- running ----------------------------------------------------------------------------

void SimRunner::RunFrames() {
  FrameProfile profile;
  if (_options.profile) FrameProfile::SetActive(&profile);
  RunScheduledFrames();
  FrameProfile::SetActive(nullptr);
  if (_options.profile) profile.Print(std::cerr, _options.fps);
}

void SimRunner::RunScheduledFrames() {
  _scenario.RunDueSteps();
  if (_options.seconds || _scenario.empty()) {
    const float seconds = _options.seconds.value_or(DEFAULT_SECONDS);
    const long frames = std::lround(seconds * _options.fps);
    for (long i = 0; i < frames; ++i) Frame();
  } else {
    const long cap = std::lround(MAX_SECONDS * _options.fps);
    for (long i = 0; i < cap && !_scenario.finished(); ++i) Frame();
    for (long i = 0; i < std::lround(TAIL_SECONDS * _options.fps); ++i) Frame();
  }
  _scenario.WarnAboutStepsLeft();
}

void SimRunner::Frame() {
  _engine->Frame(1.0f / _options.fps);
  _trace.SetFrameTime(Time::timeAsDouble());
  if (_captions) _captions->After(_engine->System<CaptionBoard>(), _trace);
  _scenario.RunDueSteps();
}

}  // namespace hush
