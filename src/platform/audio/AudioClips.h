#pragma once
// AudioClips: the shared clip assets, loaded once per asset path (relative to
// Assets::Root()). Content that names a missing or unreadable file still gets
// a clip: one warning naming the path, then a silent one-second clip, so a
// level with a lost sound file plays on.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/FieldCodec.h"

namespace hush {

class AudioClips {
 public:
  static constexpr float MISSING_CLIP_LENGTH = 1.0f;

  static std::shared_ptr<AudioClip> Get(const std::string& path);
  // Makes a clip built in code findable by `path`, so scene fields and clones can name it.
  static void Add(const std::string& path, std::shared_ptr<AudioClip> clip);
  static bool IsLoaded(const std::string& path);
  static void Clear();
};

// Scene fields name clips by asset path, or null for none.
template <> struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool Read(const json& j, std::shared_ptr<AudioClip>& out, FieldReader& r);
  static json Write(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace hush
