#pragma once
// VantorFaults: the failures the simulated advertising SDK can be told to
// produce, so every unhappy path of the game can be played on purpose: from
// the command line (--ads-fault init,load,show,skip,slow) or a hush-sim step.
#include <string>
#include <string_view>

namespace hush {

struct VantorFaults {
  bool init = false;  // initialization fails
  bool load = false;  // every load fails (no fill)
  bool show = false;  // every show fails (video player error)
  bool skip = false;  // the viewer closes every advertisement before its end
  bool slow = false;  // loads take SLOW_LOAD seconds instead of the usual

  // A comma-separated list of the names above, or "none"; false with `error` on an unknown name.
  static bool Parse(std::string_view list, VantorFaults& out, std::string& error);
  bool operator==(const VantorFaults&) const = default;
};

}  // namespace hush
