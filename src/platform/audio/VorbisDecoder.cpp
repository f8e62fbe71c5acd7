#include "platform/audio/VorbisDecoder.h"

#include <cstdlib>
#include <memory>

// The decoder's implementation is compiled here and nowhere else. It is third-
// party C code, so our warning flags do not apply to it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace hush {

std::optional<PcmData> VorbisDecoder::DecodeFile(const std::filesystem::path& file, std::string& error) {
  int channels = 0, frequency = 0;
  short* raw = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &frequency, &raw);
  std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
  if (frames < 0 || !raw || channels < 1) {
    error = "not a readable Ogg Vorbis file";
    return std::nullopt;
  }
  PcmData pcm{channels, frequency, {}};
  pcm.samples.assign(raw, raw + size_t(frames) * size_t(channels));
  return pcm;
}

}  // namespace hush
