/*
 * Merges two sources into one timeline: the scenario steps say what the player did, the trace says
 * how the game responded. Both passes append to the same event list, which is sorted by time
 * before printing. Dumped values take another path: the last one for each reference is kept and
 * printed in a closing summary.
 */
#include "app/desktop/DemoAccount.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

namespace hush {
namespace {

using Json = nlohmann::json;

struct Event {
  double t;
  std::string text;
};

// With exceptions off, a line that is not JSON parses to a discarded value, which is no object, so
// plain log output mixed into the trace is skipped.
std::vector<Json> ParseLines(const std::string& trace) {
  std::vector<Json> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    Json j = Json::parse(line, nullptr, false);
    if (j.is_object()) lines.push_back(std::move(j));
  }
  return lines;
}

// "AlarmClock" -> "alarm clock".
std::string Words(const std::string& name) {
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = name[i];
    // A space goes in only where a capital follows a non-capital, so a run of capitals stays
    // together: "HUDScore" becomes "hudscore".
    if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]))) words += ' ';
    words += static_cast<char>(std::tolower(c));
  }
  return words;
}

// Drops a leading "@/" and everything from the first ':' or '.', so
// "@/Floor5/AlarmClock:BreakableProp" gives "Floor5/AlarmClock", the form compared with a sound's
// object.
std::string PathOf(const std::string& ref) {
  std::string path = ref.rfind("@/", 0) == 0 ? ref.substr(2) : ref;
  return path.substr(0, path.find_first_of(":."));
}

// Takes a sound from this object within half a second of the blow as proof that it broke. For a
// blow at 12.0, a sound at 12.4 counts and one at 12.6 does not; the tiny margin below absorbs
// rounding in the times.
bool HeardFrom(const std::vector<Json>& lines, const std::string& path, double after) {
  for (const Json& l : lines)
    if (l.value("kind", "") == "sound" && l.value("object", "") == path && l.value("t", 0.0) >= after - 1e-6 &&
        l.value("t", 0.0) <= after + 0.5)
      return true;
  return false;
}

// What the player did: the scenario's knock-outs, blows and uses.
void StepEvents(const Json& steps, const std::vector<Json>& lines, std::vector<Event>& out) {
  for (const Json& step : steps) {
    const double t = step.value("t", 0.0);
    // Missing fields read as empty text, which matches no branch, so such a step adds nothing.
    // Uses of a lift are left out here because TraceEvents tells them from the analytics.
    const std::string what = step.value("do", ""), ref = step.value("ref", ""), op = step.value("op", "");
    if (what == "call" && op == "Kill")
      out.push_back({t, "knocked out " + DemoAccount::Describe(ref)});
    else if (what == "call" && op == "Damage")
      out.push_back({t, (HeardFrom(lines, PathOf(ref), t) ? "broke " : "hit (it held) ") + DemoAccount::Describe(ref)});
    else if (what == "use" && ref.find("Lift") == std::string::npos)
      out.push_back({t, "used " + DemoAccount::Describe(ref)});
  }
}

// Returns the first match in trace order that is strictly later than the given time, or -1 when
// there is none.
double NextSound(const std::vector<Json>& lines, const std::string& clip, double after) {
  for (const Json& l : lines)
    if (l.value("kind", "") == "sound" && l.value("clip", "") == clip && l.value("t", 0.0) > after)
      return l.value("t", 0.0);
  return -1;
}

// What the game answered: lift calls and rides, shown values, problems.
void TraceEvents(const std::vector<Json>& lines, std::vector<Event>& out, std::map<std::string, Json>& last) {
  static const std::regex call(R"(Press Lift Call From (\d+) Floor)"), ride(R"(Press Inside Lift To (\d+) Floor)");
  for (const Json& l : lines) {
    const std::string kind = l.value("kind", "");
    const double t = l.value("t", 0.0);
    std::smatch m;
    // The match results point into this string, so it has to outlive them.
    const std::string name = l.value("name", "");
    if (kind == "analytics" && std::regex_search(name, m, call))
      out.push_back({t, "called the lift on floor " + m[1].str()});
    else if (kind == "analytics" && std::regex_search(name, m, ride)) {
      // A ride at 10.0 with the next stop sound at 14.2 reads "(arrived after 4.2 s)"; without a
      // stop the note stays empty.
      const double stop = NextSound(lines, "lift_stop", t);
      char arrival[48] = "";
      if (stop >= 0) std::snprintf(arrival, sizeof arrival, " (arrived after %.1f s)", stop - t);
      out.push_back({t, "rode the lift to floor " + m[1].str() + arrival});
    } else if (kind == "dump") {
      // Overwrites any earlier dump of the same reference, so the summary shows the last value in
      // the trace.
      last[l.value("ref", "")] = {{"t", t}, {"value", l["value"]}};
    } else if (kind == "warn" || kind == "error") {
      out.push_back({t, (kind == "error" ? "error: " : "warning: ") + l.value("text", "")});
    }
  }
}

// Shown text without its padding; other values as JSON.
std::string Text(const Json& value) {
  if (!value.is_string()) return value.dump();
  const std::string text = value.get<std::string>();
  const size_t first = text.find_first_not_of(' '), end = text.find_last_not_of(' ');
  // An all-space text has no first character to keep and gives an empty string.
  return first == std::string::npos ? "" : text.substr(first, end - first + 1);
}

// The dumped values the account knows, in the order a player cares about;
// any other dump is listed as it is.
void Summary(std::map<std::string, Json> last, std::ostream& out) {
  // The map is taken by value because entries are erased as they are printed; what remains is
  // listed by the second loop, in order of reference.
  static const std::vector<std::pair<std::string, std::string>> known{
      {"@/HUD/Score:Text.text", "the score on screen read"},
      {"@/HUD/ComboPopup:Text.text", "the combo popup showed"},
      {"@/Hub:GameController.eliminatedNoiseSourcesCount", "noise sources silenced:"},
      {"@/Hub:ScoreService.Total", "final score:"},
  };
  auto line = [&](double t, const std::string& text) {
    char time[16];
    std::snprintf(time, sizeof time, "%6.2f s", t);
    out << time << "  " << text << "\n";
  };
  for (const auto& [ref, text] : known)
    if (auto it = last.find(ref); it != last.end()) {
      line(it->second["t"], text + " " + Text(it->second["value"]));
      last.erase(it);
    }
  for (const auto& [ref, dump] : last) {
    const Json& value = dump["value"];
    // Only a three-number array is told as a height, taken from its middle element; another shape
    // falls through to the plain listing.
    if (ref == "@/Player.position" && value.is_array() && value.size() == 3) {
      char text[64];
      std::snprintf(text, sizeof text, "the player stood %.1f m above the ground floor", value[1].get<double>());
      line(dump["t"], text);
    } else {
      line(dump["t"], ref + " = " + Text(value));
    }
  }
}

}  // namespace

// A part made up wholly of "Floor" and digits supplies the floor number, and the last of the other
// parts supplies the name. With no other part, the whole path serves as the name.
std::string DemoAccount::Describe(const std::string& ref) {
  std::string path = PathOf(ref), floor;
  static const std::regex floorPart(R"(^Floor(\d+)$)");
  std::vector<std::string> parts;
  std::istringstream in(path);
  for (std::string part; std::getline(in, part, '/');) {
    std::smatch m;
    if (std::regex_match(part, m, floorPart))
      floor = m[1];
    else
      parts.push_back(part);
  }
  const std::string name = parts.empty() ? path : parts.back();
  return "the " + Words(name) + (floor.empty() ? "" : " on floor " + floor);
}

std::string DemoAccount::Write(const Json& steps, const std::string& trace) {
  const std::vector<Json> lines = ParseLines(trace);
  std::vector<Event> events;
  std::map<std::string, Json> last;
  StepEvents(steps, lines, events);
  TraceEvents(lines, events, last);
  // The sort must be stable: steps were added first, so at equal times the player's action stays
  // ahead of the game's answer.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
  std::ostringstream out;
  out << "What the demo played (game time, what happened):\n";
  for (const Event& e : events) {
    char time[16];
    std::snprintf(time, sizeof time, "%6.2f s", e.t);
    out << time << "  " << e.text << "\n";
  }
  out << "In the end:\n";
  Summary(last, out);
  return out.str();
}

}  // namespace hush
