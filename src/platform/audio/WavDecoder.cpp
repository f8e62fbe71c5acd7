/*
 * Turns RIFF/WAVE bytes into interleaved 16-bit samples and writes such samples back out as a
 * 16-bit PCM file. Loading from disk only gathers the bytes; the chunk walk then parses the fmt
 * chunk into a small description, and the first data chunk, which must come after it, is converted
 * sample by sample according to that description. A failure gives an empty result with the error
 * text filled. Numbers are put together and taken apart byte by byte, low byte first, so the
 * host's byte order does not matter.
 */
#include "platform/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace hush {
namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// The top byte is widened to unsigned before its shift, because as a plain int it could be shifted
// into the sign bit.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

struct Format {
  uint16_t code = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

// The size passed in is what is really present, so the length checks cover each read: the basic
// fields end at byte 16, the sub-format code at byte 26. Only widths that ConvertSample handles
// get through, which also keeps bits / 8 above zero for the division in Decode.
bool ParseFormat(const uint8_t* p, uint32_t size, Format& f, std::string& error) {
  if (size < 16) return error = "fmt chunk too short", false;
  f.code = ReadU16(p);
  f.channels = ReadU16(p + 2);
  f.frequency = static_cast<int>(ReadU32(p + 4));
  f.bits = ReadU16(p + 14);
  // The extensible header keeps the real format in the first two bytes of its sub-format GUID.
  if (f.code == FORMAT_EXTENSIBLE) {
    if (size < 26) return error = "extensible fmt chunk too short", false;
    f.code = ReadU16(p + 24);
  }
  // A rate above 0x7FFFFFFF turns negative in the cast to int and is refused here together with
  // zero.
  if (f.channels < 1 || f.frequency < 1) return error = "no channels or sample rate", false;
  const bool pcm = f.code == FORMAT_PCM && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool flt = f.code == FORMAT_FLOAT && f.bits == 32;
  if (!pcm && !flt)
    return error = "unsupported sample format " + std::to_string(f.code) + "/" + std::to_string(f.bits) + " bit", false;
  return true;
}

// Rounds before clamping, so a float sample of 1.5 (49150.5 once scaled) ends at 32767 instead of
// wrapping.
int16_t ClampToInt16(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); }

int16_t ConvertSample(const uint8_t* p, const Format& f) {
  switch (f.bits) {
    case 8:
      // Moves the midpoint 128 to 0 and widens: 0 becomes -32768 and 255 becomes 32512.
      return static_cast<int16_t>((int(p[0]) - 128) << 8);  // 8-bit WAV is unsigned
    case 16:
      return static_cast<int16_t>(ReadU16(p));
    case 24:
      return static_cast<int16_t>(ReadU16(p + 1));  // keep the top 16 bits
    default:
      if (f.code == FORMAT_FLOAT) {
        float v;
        uint32_t bitsValue = ReadU32(p);
        std::memcpy(&v, &bitsValue, sizeof v);
        // Full scale maps symmetrically, 1.0 to 32767 and -1.0 to -32767; 0.5 gives 16383.5,
        // rounded to 16384.
        return ClampToInt16(double(v) * 32767.0);
      }
      // 32-bit integers keep their upper two bytes; the lower 16 bits are cut off, not rounded.
      return static_cast<int16_t>(ReadU16(p + 2));
  }
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::optional<PcmData> WavDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  Format format;
  bool haveFormat = false;
  size_t pos = 12;
  // Chunks come in any order and unknown ones (LIST, fact, cue) are skipped;
  // chunk bodies are padded to an even size.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* header = bytes.data() + pos;
    const uint32_t size = ReadU32(header + 4);
    const size_t bodyStart = pos + 8;
    // A chunk that claims more than the file holds is cut to what is there, so a truncated file
    // still yields the samples it has.
    const size_t available = std::min<size_t>(size, bytes.size() - bodyStart);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (!ParseFormat(bytes.data() + bodyStart, uint32_t(available), format, error)) return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!haveFormat) {
        error = "data chunk before fmt chunk";
        return std::nullopt;
      }
      const size_t sampleBytes = size_t(format.bits / 8);
      PcmData pcm{format.channels, format.frequency, {}};
      // Only whole frames are kept: 11 bytes of 16-bit stereo are 5 samples, hence 2 frames and 4
      // samples.
      const size_t count = available / sampleBytes / size_t(format.channels) * size_t(format.channels);
      pcm.samples.reserve(count);
      for (size_t i = 0; i < count; ++i)
        pcm.samples.push_back(ConvertSample(bytes.data() + bodyStart + i * sampleBytes, format));
      return pcm;
    }
    // Advances by the declared size, not the cut one, so an overlong chunk ends the walk. A body
    // of 5 bytes advances by 6.
    pos = bodyStart + size + (size & 1);
  }
  error = haveFormat ? "no data chunk" : "no fmt chunk";
  return std::nullopt;
}

std::optional<PcmData> WavDecoder::DecodeFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open file";
    return std::nullopt;
  }
  // istream::read turns a failing read (a directory, an I/O error) into badbit;
  // iterating the stream buffer would throw out of here instead.
  std::vector<uint8_t> bytes;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  if (in.bad()) {
    error = "cannot read file";
    return std::nullopt;
  }
  return Decode(bytes, error);
}

std::vector<uint8_t> WavDecoder::Encode(const PcmData& pcm) {
  const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8, plus
  // the data: 100 samples give 236.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, FORMAT_PCM);
  PutU16(out, uint16_t(pcm.channels));
  PutU32(out, uint32_t(pcm.frequency));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  PutU32(out, uint32_t(pcm.frequency * pcm.channels * 2));
  PutU16(out, uint16_t(pcm.channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (int16_t s : pcm.samples) PutU16(out, uint16_t(s));
  return out;
}

}  // namespace hush
