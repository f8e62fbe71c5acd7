/*
 * Deals pictures to the scene's papers, sets the door code, and runs the view that shows one paper
 * at a time. Start either restores the stored arrangement or shuffles and stores a new one; both
 * paths end in Show, which gives the label and the code panel the same string. PaperOpen and
 * PaperClose work as a pair, sharing curCol so that the collider switched off by the first is
 * switched on again by the second.
 */
#include "doors/Paper.h"

#include <algorithm>
#include <cstdio>

#include "core/GameController.h"
#include "doors/CodePanel.h"
#include "doors/PaperObj.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"

namespace hush {
namespace {

std::string IdKey(size_t i) { return Paper::ID_KEY + std::to_string(i); }

// Every paper object, inactive ones too, in the scene file's order: the stored
// ids reach the same physical papers on every start only in a fixed order.
std::vector<PaperObj*> PaperObjects() { return FindObjectsOfType<PaperObj>(true); }

}  // namespace

void Paper::Awake() { source.Reset(GetComponent<AudioSource>()); }

void Paper::Start() {
  PrefStore& prefs = PrefStore::Instance();
  const std::vector<PaperObj*> objects = PaperObjects();
  if (objects.size() > papers.size())
    Log::Warning("Paper: " + std::to_string(objects.size()) + " paper objects but only " +
                 std::to_string(papers.size()) + " pictures; the rest show none");
  const std::string stored = ValidCode(prefs.GetString(CODE_KEY));
  const bool session = prefs.GetInt(SESSION_KEY) != 0;
  if (session && !stored.empty() && Restore(objects)) {
    Show(stored);
    return;
  }
  // A missing or damaged code would open the door to an empty OK: draw a new one.
  DrawArrangement(objects);
  // A valid code survives a failed restore: if the session flag is set and only an id is damaged,
  // the pictures are reshuffled but the code stays. Without the flag, even a valid stored code is
  // replaced.
  std::string code = stored;
  if (code.empty() || !session) code = FormatCode(Random::Range(0, 10000));
  Show(code);
  prefs.SetString(CODE_KEY, code);
  prefs.SetInt(SESSION_KEY, 1);
}

std::string Paper::ValidCode(const std::string& stored) {
  // An empty string passes the digit test, since all_of is true over nothing; the length check
  // below is what rejects it.
  const bool digits = std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; });
  return stored.size() == CodePanel::CODE_LENGTH && digits ? stored : std::string();
}

std::string Paper::FormatCode(int drawn) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", drawn);
  return digits;
}

// False when any stored id is missing or names no picture: the arrangement is drawn anew.
bool Paper::Restore(const std::vector<PaperObj*>& objects) {
  const PrefStore& prefs = PrefStore::Instance();
  const size_t placed = std::min(objects.size(), papers.size());
  for (size_t i = 0; i < placed; ++i) {
    // The default of -1 makes a missing id fail the range test. All ids are checked before any
    // object is changed, so a false return leaves the objects untouched.
    const int id = prefs.GetInt(IdKey(i), -1);
    if (id < 0 || static_cast<size_t>(id) >= papers.size()) return false;
  }
  // With 5 objects and 3 pictures, the last two get -1, which matches no picture in PaperOpen.
  for (size_t i = 0; i < objects.size(); ++i) objects[i]->id = i < placed ? prefs.GetInt(IdKey(i)) : -1;
  return true;
}

void Paper::DrawArrangement(const std::vector<PaperObj*>& objects) {
  IDs.resize(papers.size());
  for (size_t i = 0; i < IDs.size(); ++i) IDs[i] = static_cast<int>(i);
  // Shuffles from the back: with three pictures, slot 2 swaps with one of slots 0 to 2, then slot
  // 1 with slot 0 or itself. Every id therefore still occurs exactly once.
  for (size_t n = IDs.size(); n >= 2; --n) std::swap(IDs[Random::Range(0, static_cast<int>(n))], IDs[n - 1]);
  PrefStore& prefs = PrefStore::Instance();
  for (size_t i = 0; i < objects.size(); ++i) {
    objects[i]->id = i < IDs.size() ? IDs[i] : -1;
    if (i < IDs.size()) prefs.SetInt(IdKey(i), IDs[i]);
  }
}

void Paper::Show(const std::string& code) {
  if (GameObject* holder = paperText.Get())
    if (Text* label = holder->GetComponent<Text>()) label->SetText(code);
  if (GameController* hub = GameController::Instance.Get())
    if (CodePanel* panel = hub->codePanel.Get()) panel->code = code;
}

void Paper::PaperOpen(int id, Collider* col) {
  Rustle();
  if (GameObject* holder = paperText.Get()) holder->SetActive(id == 0);
  // Each picture is set on or off, so one left from an earlier paper goes dark; an id of -1 turns
  // them all off.
  for (size_t i = 0; i < papers.size(); ++i)
    if (GameObject* picture = papers[i].Get()) picture->SetActive(static_cast<int>(i) == id);
  if (GameObject* panel = paperPanel.Get()) panel->SetActive(true);
  // A null collider also replaces the earlier reference, so closing then has nothing to switch
  // back on.
  curCol.Reset(col);
  if (col) col->SetEnabled(false);
}

void Paper::PaperClose() {
  Rustle();
  for (Ref<GameObject>& entry : papers)
    if (GameObject* picture = entry.Get()) picture->SetActive(false);
  if (GameObject* panel = paperPanel.Get()) panel->SetActive(false);
  if (GameObject* holder = paperText.Get()) holder->SetActive(false);
  if (Collider* col = curCol.Get()) col->SetEnabled(true);
}

void Paper::Rustle() {
  if (AudioSource* s = source.Get(); s && rustle) s->PlayOneShot(rustle);
}

HUSH_REGISTER(Paper) {
  type.Base<SceneScript>();
  type.Field("rustle", &Paper::rustle);
  type.Field("paperPanel", &Paper::paperPanel);
  type.Field("papers", &Paper::papers);
  type.Field("paperText", &Paper::paperText);
  type.Op("PaperClose", &Paper::PaperClose);
}

}  // namespace hush
