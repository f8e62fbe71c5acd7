/*
 * Keeps in the preferences the index of the clip to play next, not of the last one played. Awake
 * finds the player and switches the component off if the player or the clips are missing. Start
 * reads the index, plays that clip in a loop and stores the following index straight away, so
 * leaving early still moves the rotation on.
 */
#include "shell/VideoOnSceneEnter.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"
#include "platform/video/VideoPlayer.h"

namespace hush {

std::string VideoOnSceneEnter::PrefsKey() const {
  // Scenes given the same override share one rotation; "intro" gives "VideoOnSceneEnter_intro".
  if (!prefsKeyOverride.empty()) return KEY_PREFIX + prefsKeyOverride;
  return KEY_PREFIX + Engine::Current().activeScene().name();
}

int VideoOnSceneEnter::ClampIndex(int stored, int clipCount) {
  // A stored 7 with three clips gives 2, which covers a list that has become shorter. The inner
  // max keeps the upper bound from falling below the lower one when there are no clips.
  return std::clamp(stored, 0, std::max(clipCount - 1, 0));
}

void VideoOnSceneEnter::Awake() {
  if (!videoPlayer) videoPlayer.Reset(GetComponent<VideoPlayer>());
  if (!videoPlayer) {
    Log::Error("[VideoOnSceneEnter] Не найден VideoPlayer!");
    SetEnabled(false);
  } else if (videoClips.empty()) {
    Log::Error("[VideoOnSceneEnter] Не заданы видео клипы!");
    SetEnabled(false);
  }
}

void VideoOnSceneEnter::Start() {
  VideoPlayer* player = videoPlayer.Get();
  // Also guards the indexing and the remainder below, which need at least one clip.
  if (!player || videoClips.empty()) return;
  PrefStore& prefs = PrefStore::Instance();
  const std::string key = PrefsKey();
  if (resetOnStart) {
    prefs.SetInt(key, 0);
    prefs.Save();
  }
  const int count = static_cast<int>(videoClips.size());
  const int index = ClampIndex(prefs.GetInt(key, 0), count);
  player->isLooping = true;
  player->clip = videoClips[static_cast<size_t>(index)];
  player->Play();
  // With three clips, index 2 is followed by 0.
  prefs.SetInt(key, (index + 1) % count);
  prefs.Save();
}

void VideoOnSceneEnter::ResetSavedIndex() {
  const std::string key = PrefsKey();
  // Takes effect at the next Start; a clip already playing is left alone.
  PrefStore::Instance().SetInt(key, 0);
  PrefStore::Instance().Save();
  Log::Info("[VideoOnSceneEnter] Индекс сброшен для ключа " + key);
}

HUSH_REGISTER(VideoOnSceneEnter) {
  type.Base<SceneScript>();
  type.Field("videoPlayer", &VideoOnSceneEnter::videoPlayer);
  type.Field("videoClips", &VideoOnSceneEnter::videoClips);
  type.Field("prefsKeyOverride", &VideoOnSceneEnter::prefsKeyOverride);
  type.Field("resetOnStart", &VideoOnSceneEnter::resetOnStart);
  type.Property("PrefsKey", &VideoOnSceneEnter::PrefsKey);
  type.Op("ResetSavedIndex", &VideoOnSceneEnter::ResetSavedIndex);
}

}  // namespace hush
