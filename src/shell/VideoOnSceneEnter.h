#pragma once
// VideoOnSceneEnter: plays an intro clip when its scene is entered, a
// different one on each visit in a fixed rotation that is remembered across
// runs (per scene, or per the key given).
#include <string>
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class VideoPlayer;

class VideoOnSceneEnter : public SceneScript {
 public:
  static constexpr const char* KEY_PREFIX = "VideoOnSceneEnter_";

  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void Start() override;

  // --- operations --------------------------------------------------------------
  void ResetSavedIndex();

  // --- queries -----------------------------------------------------------------
  std::string PrefsKey() const;
  // The stored index kept within the clips (0 with none).
  static int ClampIndex(int stored, int clipCount);

  // --- scene-set fields --------------------------------------------------------
  Ref<VideoPlayer> videoPlayer;  // the object's own when empty
  std::vector<std::string> videoClips;
  std::string prefsKeyOverride;
  bool resetOnStart = false;
};

}  // namespace hush
