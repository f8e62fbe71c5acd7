#include "platform/audio/AudioClips.h"

#include <mutex>
#include <unordered_map>

#include "platform/engine/Assets.h"
#include "platform/engine/StaticState.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::shared_ptr<AudioClip> LoadOrSilence(const std::string& path) {
  std::string error;
  auto clip = AudioClip::Load(Assets::Resolve(path), &error);
  if (!clip) {
    Log::Warning("audio: cannot load clip '" + path + "' (" + error + "); using silence");
    clip = AudioClip::Create(std::filesystem::path(path).stem().string(), AudioClips::MISSING_CLIP_LENGTH);
  }
  clip->SetPath(path);
  return clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::Get(const std::string& path) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  auto& slot = cache.clips[path];
  if (!slot) slot = LoadOrSilence(path);
  return slot;
}

void AudioClips::Add(const std::string& path, std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  clip->SetPath(path);
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.clips[path] = std::move(clip);
}

bool AudioClips::IsLoaded(const std::string& path) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  return cache.clips.contains(path);
}

void AudioClips::Clear() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.clips.clear();
}

bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const json& j, std::shared_ptr<AudioClip>& out, FieldReader& r) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return r.Fail("expected a sound file path or null");
  out = AudioClips::Get(j.get<std::string>());
  return true;
}

// A clip made in code and never added has no path: it is written by name,
// which reads back only if someone added it under that name.
json FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return nullptr;
  return clip->path().empty() ? clip->name() : clip->path();
}

// Each test starts with no clips loaded, so "missing file" warnings show again.
HUSH_STATIC_RESET(AudioClips) { AudioClips::Clear(); }

}  // namespace hush
