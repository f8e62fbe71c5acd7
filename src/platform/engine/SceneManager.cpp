/*
 * Turns a scene name, path or build index into a file path and loads it by one of three routes
 * that end in DoLoad. LoadScene hands the load to the engine as a request, LoadSceneAsync queues
 * an operation that EndOfFrame advances, and LoadSceneImmediately runs it on the spot. DoLoad
 * replaces the active scene, runs the installed loader and then invokes sceneLoaded.
 */
#include "platform/engine/SceneManager.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace hush {

SceneManager& SceneManager::Get() { return Engine::Current().sceneManager(); }

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) { _buildList = std::move(scenePaths); }

static std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The first entry that matches by full path or by stem wins, so of two files with the same stem a
// bare name reaches only the earlier.
int SceneManager::BuildIndexOf(const std::string& nameOrPath) const {
  for (size_t i = 0; i < _buildList.size(); ++i)
    if (_buildList[i] == nameOrPath || StemOf(_buildList[i]) == nameOrPath) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::NameOf(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return "";
  return StemOf(_buildList[buildIndex]);
}

// A build-list name first; otherwise a path to a scene file.
std::string SceneManager::ResolvePath(const std::string& nameOrPath) const {
  const int index = BuildIndexOf(nameOrPath);
  if (index >= 0) return _buildList[index];
  // With an error_code, a failed file check yields false instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_regular_file(nameOrPath, ec)) return nameOrPath;
  return "";
}

bool SceneManager::LoadScene(const std::string& nameOrPath) {
  const std::string path = ResolvePath(nameOrPath);
  if (path.empty()) {
    Log::Error("Scene '" + nameOrPath + "' is not in the build list");
    return false;
  }
  // The path is captured by value because the request may run after this call returns; true means
  // requested, not loaded.
  _engine.RequestSceneLoad([this, path] { DoLoad(path); });
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  return LoadScene(_buildList[buildIndex]);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->_target = ResolvePath(nameOrPath);
  if (op->_target.empty()) {
    Log::Error("Scene '" + nameOrPath + "' is not in the build list");
    return nullptr;
  }
  op->_framesLeft = ASYNC_LOAD_FRAMES;
  _asyncLoads.push_back(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
    return nullptr;
  }
  return LoadSceneAsync(_buildList[buildIndex]);
}

bool SceneManager::LoadSceneImmediately(const std::string& nameOrPath) {
  const std::string path = ResolvePath(nameOrPath);
  if (path.empty()) {
    Log::Error("Scene '" + nameOrPath + "' is not in the build list");
    return false;
  }
  return DoLoad(path);
}

Scene& SceneManager::GetActiveScene() const { return _engine.activeScene(); }

// Progress climbs to 0.9 over a few frames; the load itself happens at the end
// of the frame after that, unless activation is being held back.
void SceneManager::EndOfFrame() {
  if (_asyncLoads.empty()) return;
  // Only the front operation advances, so a held one also keeps those behind it waiting; the
  // copied pointer keeps it alive past the erase.
  std::shared_ptr<SceneLoadOperation> op = _asyncLoads.front();
  if (op->_framesLeft > 0) {
    --op->_framesLeft;
    // With 3 frames, progress reads 0.3, 0.6, 0.9 as _framesLeft goes 2, 1, 0.
    op->_progress = 0.9f * (1.0f - static_cast<float>(op->_framesLeft) / ASYNC_LOAD_FRAMES);
    return;
  }
  if (!op->allowSceneActivation) return;
  // Removed before loading, since the loader or a sceneLoaded handler may queue another load.
  _asyncLoads.erase(_asyncLoads.begin());
  DoLoad(op->_target);
  op->Complete();
}

bool SceneManager::DoLoad(const std::string& path) {
  const int index = BuildIndexOf(path);
  // Comes before the loader, which builds into the active scene; a path outside the build list
  // gets index -1.
  Scene& scene = _engine.ReplaceActiveScene(StemOf(path), index);
  if (!_loader) {
    Log::Error("No scene loader is installed");
    return false;
  }
  const bool ok = _loader(path);
  sceneLoaded.Invoke(scene);
  return ok;
}

}  // namespace hush
