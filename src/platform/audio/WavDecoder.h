#pragma once
// WavDecoder: reads RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and
// 32-bit float, plain or "extensible" headers; everything becomes int16.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/PcmData.h"

namespace hush {

class WavDecoder {
 public:
  // Empty, with `error` filled, when the bytes are not a WAVE file we can play.
  static std::optional<PcmData> Decode(std::span<const uint8_t> bytes, std::string& error);
  static std::optional<PcmData> DecodeFile(const std::filesystem::path& file, std::string& error);

  // A 16-bit PCM file of these samples (tests and tools write clips with it).
  static std::vector<uint8_t> Encode(const PcmData& pcm);
};

}  // namespace hush
