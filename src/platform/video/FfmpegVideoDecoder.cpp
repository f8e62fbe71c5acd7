// The desktop's video decoder on FFmpeg's libraries: libavformat reads the
// container, libavcodec decodes, libswscale turns frames into RGBA and
// libswresample the sound into 16-bit samples.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/video/VideoDecoder.h"

namespace hush {
namespace {

// FFmpeg's closing function takes the address of a pointer so that it can null it. Here that is
// the deleter's own copy, which is enough because unique_ptr gives up its pointer itself. The same
// holds for the codec, frame, packet and resampler deleters.
struct FormatCloser {
  void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// av_strerror writes a generic text even for a code it does not know, so its result needs no
// check.
std::string Describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

Format OpenFormat(const std::string& file, std::string& error) {
  AVFormatContext* raw = nullptr;
  // On failure avformat_open_input frees the context itself and leaves the pointer null, so the
  // early return has nothing to release.
  if (const int code = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); code < 0) {
    error = "cannot open: " + Describe(code);
    return nullptr;
  }
  Format format(raw);
  // Some containers carry too little in their header; this reads ahead a few packets to fill in
  // the stream parameters that OpenCodec copies later.
  if (const int code = avformat_find_stream_info(format.get(), nullptr); code < 0) {
    error = "cannot read its streams: " + Describe(code);
    return nullptr;
  }
  return format;
}

// Returns null for every failure, without a reason; the caller words the message or treats the
// stream as absent.
Codec OpenCodec(AVFormatContext& format, int stream) {
  const AVCodecParameters* parameters = format.streams[stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (!codec) return nullptr;
  Codec context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), parameters) < 0) return nullptr;
  context->thread_count = 1;  // the decoder already runs on a worker of its own
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
  return context;
}

// Packets of one stream, decoded: calls `take` for every frame until it returns false or the stream ends.
template <class Take>
bool DecodeStream(AVFormatContext& format, AVCodecContext& codec, int stream, AVPacket& packet, AVFrame& frame,
                  bool& draining, Take take) {
  // Frames are asked for before packets are read, because one packet may give several frames and a
  // decoder may need several packets before its first. If take stops the loop, the frames still
  // inside the codec wait for the next call.
  while (true) {
    const int got = avcodec_receive_frame(&codec, &frame);
    if (got == 0) {
      if (!take(frame)) return true;
      continue;
    }
    if (got == AVERROR_EOF) return false;
    if (got != AVERROR(EAGAIN)) return false;
    if (draining) return false;
    const int read = av_read_frame(&format, &packet);
    if (read < 0) {
      // A failed read, at the end or on an error, switches to draining: the null packet makes the
      // codec hand out the frames it held back for reordering. With two held back, two more frames
      // arrive and then AVERROR_EOF. The flag belongs to the caller, so it lasts across calls.
      draining = true;
      avcodec_send_packet(&codec, nullptr);
      continue;
    }
    if (packet.stream_index == stream) avcodec_send_packet(&codec, &packet);
    // av_read_frame hands over a reference with each packet, so packets of other streams must be
    // released too.
    av_packet_unref(&packet);
  }
}

// Holds one open file and its video codec for its whole life, reusing one frame and one packet
// across calls. Nothing here is locked, and Next and Rewind share the reading position and the
// draining flag.
class FfmpegVideoDecoder final : public VideoDecoder {
 public:
  FfmpegVideoDecoder(std::string file, Format format, Codec video, int stream)
      : _file(std::move(file)),
        _format(std::move(format)),
        _video(std::move(video)),
        _stream(stream),
        _frame(av_frame_alloc()),
        _packet(av_packet_alloc()) {}

  int width() const override { return _video->width; }
  int height() const override { return _video->height; }
  double duration() const override {
    // The container counts in units of AV_TIME_BASE, a million per second, so 2500000 gives 2.5.
    // The marker for an unknown duration is negative and ends up as 0.
    return _format->duration > 0 ? static_cast<double>(_format->duration) / AV_TIME_BASE : 0.0;
  }

  bool Next(VideoFrame& out) override {
    bool produced = false;
    // The callback returns false after one frame, so each call decodes just as far as needed. The
    // result comes from produced, which stays false if the stream ends first.
    DecodeStream(*_format, *_video, _stream, *_packet, *_frame, _draining, [&](AVFrame& frame) {
      Convert(frame, out);
      produced = true;
      return false;
    });
    return produced;
  }

  bool Rewind() override {
    if (av_seek_frame(_format.get(), _stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // The flush drops frames from the old position and takes the codec out of its drained state.
    // Without it a rewind at the end would keep getting AVERROR_EOF, and without clearing
    // _draining no packet would be read again.
    avcodec_flush_buffers(_video.get());
    _draining = false;
    return true;
  }

  PcmData Sound() override;

 private:
  void Convert(const AVFrame& frame, VideoFrame& out) {
    out.width = frame.width;
    out.height = frame.height;
    const AVRational base = _format->streams[_stream]->time_base;
    const int64_t pts = frame.best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame.best_effort_timestamp;
    // Timestamps count in the stream's time base: 45000 at 1/90000 is 0.5 seconds. A frame without
    // a timestamp is placed at 0.
    out.time = static_cast<double>(pts) * av_q2d(base);
    // sws_getCachedContext takes over the old context, returning it if size and format are
    // unchanged or freeing it and making another. It must therefore be released from the
    // unique_ptr first, or it could be freed twice.
    _scale.reset(sws_getCachedContext(_scale.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // Four bytes per pixel with no padding between rows, so 640 by 360 takes 921600 bytes. The
    // cast comes first so that the product is computed in size_t.
    out.rgba.resize(static_cast<size_t>(frame.width) * frame.height * 4);
    uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {frame.width * 4, 0, 0, 0};
    if (_scale) sws_scale(_scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  }

  std::string _file;
  Format _format;
  Codec _video;
  int _stream;
  Frame _frame;
  Packet _packet;
  std::unique_ptr<SwsContext, ScaleFreer> _scale;
  bool _draining = false;
};

// The sound is read through a second opening of the file, so the frames' reading position stays put.
PcmData FfmpegVideoDecoder::Sound() {
  PcmData pcm;
  std::string error;
  Format format = OpenFormat(_file, error);
  if (!format) return pcm;
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) return pcm;
  Codec audio = OpenCodec(*format, stream);
  if (!audio) return pcm;
  // Mono stays mono, and anything wider is mixed down to stereo: six channels become two.
  pcm.channels = audio->ch_layout.nb_channels >= 2 ? 2 : 1;
  pcm.frequency = audio->sample_rate;
  AVChannelLayout layout;
  av_channel_layout_default(&layout, pcm.channels);
  SwrContext* raw = nullptr;
  if (swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_S16, pcm.frequency, &audio->ch_layout, audio->sample_fmt,
                          audio->sample_rate, 0, nullptr) < 0 ||
      swr_init(raw) < 0) {
    swr_free(&raw);
    // Returns a new PcmData because pcm already has its channels and frequency set.
    return PcmData{};
  }
  std::unique_ptr<SwrContext, ResampleFreer> resample(raw);
  Frame frame(av_frame_alloc());
  Packet packet(av_packet_alloc());
  bool draining = false;
  DecodeStream(*format, *audio, stream, *packet, *frame, draining, [&](AVFrame& f) {
    // This is an upper bound, so the buffer grows by it and is then cut to what was written. In
    // stereo, room for 1040 with 1024 done grows it by 2080 samples and keeps 2048. The write
    // pointer is taken after the resize, which may move the buffer.
    const int room = swr_get_out_samples(resample.get(), f.nb_samples);
    const size_t at = pcm.samples.size();
    pcm.samples.resize(at + static_cast<size_t>(room) * pcm.channels);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm.samples.data() + at)};
    const int done = swr_convert(resample.get(), out, room, const_cast<const uint8_t**>(f.extended_data), f.nb_samples);
    // A failed conversion returns a negative number, counted as zero, so that frame adds nothing
    // and decoding goes on.
    pcm.samples.resize(at + static_cast<size_t>(std::max(done, 0)) * pcm.channels);
    return true;
  });
  return pcm;
}

}  // namespace

// On failure the unique_ptrs close whatever was opened so far. The stream index is only meaningful
// for this format context, so the two are passed on together.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
  Format format = OpenFormat(file.string(), error);
  if (!format) return nullptr;
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (stream < 0) {
    error = "it has no video stream";
    return nullptr;
  }
  Codec video = OpenCodec(*format, stream);
  if (!video) {
    error = "its video codec cannot be decoded here";
    return nullptr;
  }
  return std::make_unique<FfmpegVideoDecoder>(file.string(), std::move(format), std::move(video), stream);
}

}  // namespace hush
