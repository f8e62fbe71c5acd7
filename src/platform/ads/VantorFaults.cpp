/*
 * Turns a comma-separated list into fault switches, collecting them in a local copy so that the
 * caller's struct changes only when the whole list was accepted.
 */
#include "platform/ads/VantorFaults.h"

namespace hush {

bool VantorFaults::Parse(std::string_view list, VantorFaults& out, std::string& error) {
  VantorFaults faults;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    // For "load,skip" the first pass takes "load" and leaves "skip"; the second finds no comma and
    // empties the list, which ends the loop.
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    if (name == "init")
      faults.init = true;
    else if (name == "load")
      faults.load = true;
    else if (name == "show")
      faults.show = true;
    else if (name == "skip")
      faults.skip = true;
    else if (name == "slow")
      faults.slow = true;
    else if (name != "none") {
      error = "unknown advertising fault \"" + std::string(name) + "\" (init, load, show, skip, slow, none)";
      return false;
    }
  }
  out = faults;
  return true;
}

}  // namespace hush
