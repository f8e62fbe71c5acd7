#pragma once
// CaptionTrace: the caption board's changes as hush-sim trace lines,
//   {"t":1.20,"kind":"caption","state":"shown","text":"Dog
//   barking","side":"left","loudness":0.42,"object":"Floor2/Dog"}
// "shown" when a caption appears, "moved" when its side changes, "fading" when
// its sound stops, "gone" when it has faded out.
#include <map>
#include <string>

namespace hush {

class CaptionBoard;
class SimTrace;

class CaptionTrace {
 public:
  void After(const CaptionBoard& board, SimTrace& trace);

 private:
  struct Seen {
    std::string side;
    bool sounding = true;
  };
  std::map<std::string, Seen> _seen;  // by caption text
};

}  // namespace hush
