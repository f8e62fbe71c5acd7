/*
 * Compares the board's captions with those of the previous call, matched by text, and writes a
 * trace line for each difference. A change that is undone between two calls leaves no line.
 */
#include "app/common/CaptionTrace.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/SimTrace.h"
#include "platform/audio/CaptionBoard.h"

namespace hush {

void CaptionTrace::After(const CaptionBoard& board, SimTrace& trace) {
  std::map<std::string, Seen> now;
  for (const Caption& c : board.captions()) {
    const std::string side = CaptionBoard::SideName(c.side);
    now[c.text] = {side, c.sounding};
    const auto before = _seen.find(c.text);
    // The first match wins: a caption that stops sounding and changes side at once is traced as
    // fading alone. One that sounds again before it is gone counts as shown.
    const char* state = before == _seen.end()                    ? "shown"
                        : before->second.sounding && !c.sounding ? "fading"
                        : !before->second.sounding && c.sounding ? "shown"
                        : before->second.side != side            ? "moved"
                                                                 : nullptr;
    if (!state) continue;
    trace.Line("caption", {{"state", state},
                           {"text", c.text},
                           {"side", side},
                           {"loudness", std::round(static_cast<double>(c.loudness) * 100) / 100},
                           {"object", c.object}});
  }
  for (const auto& [text, seen] : _seen)
    if (!now.count(text)) trace.Line("caption", {{"state", "gone"}, {"text", text}, {"side", seen.side}});
  _seen = std::move(now);
}

}  // namespace hush
