/*
 * Carries a target across a scene change in static fields, since the component that shows the
 * loading screen does not exist yet when the target is chosen. The static half stores an index or
 * a name and opens the last scene of the build list. The instance in that scene then starts the
 * real load from Start, clears the target, and reads the operation's progress in Update.
 */
#include "shell/SceneLoader.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hush {

void SceneLoader::LoadScene(int index) {
  buildIndex = index;
  OpenLoadingScene();
}

void SceneLoader::LoadScene(const std::string& name) {
  sceneName = name;
  OpenLoadingScene();
}

void SceneLoader::ResetScene() {
  buildIndex = -1;
  sceneName.clear();
}

// The current scene stays until the loading scene is in.
void SceneLoader::OpenLoadingScene() {
  SceneManager& scenes = SceneManager::Get();
  // With five scenes in the list the loading scene is index 4; an empty list gives -1, caught
  // below.
  const int loading = scenes.sceneCountInBuildSettings() - 1;
  if (loading < 0) {
    Log::Error("SceneLoader: the build list is empty, there is no loading scene");
    return;
  }
  scenes.LoadSceneAsync(loading);
}

// A pause or an end screen stops time and sound; the next scene must run.
void SceneLoader::Awake() {
  Time::SetTimeScale(1);
  AudioListener::SetPause(false);
}

void SceneLoader::Start() {
  // With no target stored, no load starts and the progress stays at 0.
  if (buildIndex >= 0 || !sceneName.empty()) StartRoutine(Load());
}

Routine SceneLoader::Load() {
  SceneManager& scenes = SceneManager::Get();
  // The index wins when both are set.
  _load = buildIndex >= 0 ? scenes.LoadSceneAsync(buildIndex) : scenes.LoadSceneAsync(sceneName);
  // Cleared as soon as the load has begun: a leftover index would win over a name stored for the
  // next change.
  ResetScene();
  while (_load && !_load->IsDone()) co_await NextFrame();
}

void SceneLoader::Update() {
  const float shown = progress();
  if (Text* label = progressText.Get())
    label->SetText("LOADING " + std::to_string(static_cast<int>(shown * 100)) + "%");
  if (Image* fill = progressFill.Get()) fill->SetFillAmount(shown);
}

float SceneLoader::progress() const { return _load ? _load->Progress() : 0.0f; }

HUSH_REGISTER(SceneLoader) {
  type.Base<SceneScript>();
  type.Field("progressText", &SceneLoader::progressText);
  type.Field("progressFill", &SceneLoader::progressFill);
  type.Property("progress", &SceneLoader::progress);
}

HUSH_STATIC_RESET(SceneLoader) { SceneLoader::ResetScene(); }

}  // namespace hush
