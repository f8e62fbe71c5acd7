/*
 * Turns sound data into clips, either decoded from a file or silent with only a stated length.
 * Both ways go through the constructor, which works out frame count and length from the samples;
 * Create then overwrites the two.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/audio/VorbisDecoder.h"
#include "platform/audio/WavDecoder.h"

namespace hush {

AudioClip::AudioClip(std::string name, PcmData pcm) : _name(std::move(name)), _pcm(std::move(pcm)) {
  // At least 1 each, since both are divisors below: 88200 samples in 2 channels at 44100 Hz give
  // 44100 frames, or 1 second.
  _pcm.channels = std::max(1, _pcm.channels);
  _pcm.frequency = std::max(1, _pcm.frequency);
  _frames = static_cast<int>(_pcm.samples.size() / size_t(_pcm.channels));
  _length = static_cast<float>(double(_frames) / _pcm.frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>(std::move(name), PcmData{channels, frequency, {}});
  clip->_length = std::max(0.0f, lengthSeconds);
  // Uses the clip's own frequency, already raised to at least 1 by the constructor.
  clip->_frames = static_cast<int>(std::lround(double(clip->_length) * clip->_pcm.frequency));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string* error) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::string why;
  std::optional<PcmData> pcm;
  if (ext == ".wav" || ext == ".wave")
    pcm = WavDecoder::DecodeFile(file, why);
  else if (ext == ".ogg")
    pcm = VorbisDecoder::DecodeFile(file, why);
  else
    why = "unknown sound format '" + ext + "' (expected .wav or .ogg)";
  // `error` is optional, so the reason is dropped when the caller passed null.
  if (!pcm) {
    if (error) *error = why;
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), std::move(*pcm));
}

}  // namespace hush
