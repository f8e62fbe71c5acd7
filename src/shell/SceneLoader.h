#pragma once
// SceneLoader: every scene change from a button goes through the loading
// scene (the last of the build list). LoadScene stores the target and opens
// the loading scene; there, this component loads the target asynchronously
// and shows the progress. Entering the loading scene also starts time again,
// so a scene left from a pause or an end screen never opens frozen.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class Image;
class SceneLoadOperation;
class Text;

class SceneLoader : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& sceneName);
  static void ResetScene();

  // --- queries -----------------------------------------------------------------
  // 0..1 while loading; 0 before the load starts.
  float progress() const;

  // --- scene-set fields --------------------------------------------------------
  Ref<Text> progressText;   // "LOADING 40%"
  Ref<Image> progressFill;  // filled by the progress

  // The target, kept across the load of the loading scene; -1 / empty: none.
  static inline int32_t buildIndex = -1;
  static inline std::string sceneName;

 private:
  Routine Load();
  static void OpenLoadingScene();

  std::shared_ptr<SceneLoadOperation> _load;
};

}  // namespace hush
