#pragma once
// VorbisDecoder: Ogg Vorbis files to 16-bit PCM (stb_vorbis inside).
#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio/PcmData.h"

namespace hush {

class VorbisDecoder {
 public:
  static std::optional<PcmData> DecodeFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace hush
