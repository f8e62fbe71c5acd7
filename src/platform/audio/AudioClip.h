#pragma once
// AudioClip: a sound asset: its name, length, channel count, sample rate and
// 16-bit samples. Clips are shared (AudioClips caches them by asset path); a
// clip made in code may have a length and no samples at all, which plays as
// silence of that length.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PcmData.h"

namespace hush {

class AudioClip {
 public:
  AudioClip(std::string name, PcmData pcm);
  // A clip of `lengthSeconds` with no samples.
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels = 1,
                                           int frequency = 44100);
  // Decodes a .wav or .ogg file; null, with `error` filled, when it cannot.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string* error = nullptr);

  const std::string& name() const { return _name; }
  // The asset path it was loaded by ("sounds/bark.wav"); empty for clips made in code.
  const std::string& path() const { return _path; }
  void SetPath(std::string path) { _path = std::move(path); }

  float length() const { return _length; }
  int channels() const { return _pcm.channels; }
  int frequency() const { return _pcm.frequency; }
  int samplesPerChannel() const { return _frames; }
  const std::vector<int16_t>& samples() const { return _pcm.samples; }
  bool hasSamples() const { return !_pcm.samples.empty(); }

 private:
  std::string _name;
  std::string _path;
  PcmData _pcm;
  int _frames = 0;
  float _length = 0;
};

}  // namespace hush
