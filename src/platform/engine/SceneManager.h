#pragma once
// SceneManager: the build list, and loading scenes by name or build index.
// A synchronous load happens at the end of the current frame; an asynchronous
// one reports progress for a few frames, then loads at the end of a frame and
// reports done. Objects moved to the persistent scene survive every load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"

namespace hush {

class Engine;
class Scene;

class SceneLoadOperation : public AsyncOperation {
 public:
  float Progress() const override { return IsDone() ? 1.0f : _progress; }
  // While false, the load waits at 0.9 progress (a loading screen can hold it).
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float _progress = 0;
  int _framesLeft = 0;
  std::string _target;
  void Complete() { MarkDone(); }
};

class SceneManager {
 public:
  static constexpr int ASYNC_LOAD_FRAMES = 3;
  // Builds the scene `path` into the (empty) active scene; returns false on bad content.
  using Loader = std::function<bool(const std::string& path)>;

  explicit SceneManager(Engine& engine) : _engine(engine) {}
  static SceneManager& Get();

  // --- build list ----------------------------------------------------------------
  // Scene files; a scene's name is its file name without the extension.
  void SetBuildList(std::vector<std::string> scenePaths);
  const std::vector<std::string>& buildList() const { return _buildList; }
  int sceneCountInBuildSettings() const { return static_cast<int>(_buildList.size()); }
  int BuildIndexOf(const std::string& nameOrPath) const;
  std::string NameOf(int buildIndex) const;
  void SetLoader(Loader loader) { _loader = std::move(loader); }

  // --- loading ---------------------------------------------------------------------
  // False (with an error logged) when the scene is not in the build list or no file exists.
  bool LoadScene(const std::string& nameOrPath);
  bool LoadScene(int buildIndex);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& nameOrPath);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
  // Loads now, outside the frame loop (start-up, tools, tests).
  bool LoadSceneImmediately(const std::string& nameOrPath);

  Scene& GetActiveScene() const;
  Event<Scene&> sceneLoaded;

  // Engine: advances asynchronous loads once per frame, at the end of the frame.
  void EndOfFrame();

 private:
  std::string ResolvePath(const std::string& nameOrPath) const;
  bool DoLoad(const std::string& path);

  Engine& _engine;
  std::vector<std::string> _buildList;
  Loader _loader;
  std::vector<std::shared_ptr<SceneLoadOperation>> _asyncLoads;
};

}  // namespace hush
