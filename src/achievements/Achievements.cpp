/*
 * Decides when a feat is earned, remembers it in PrefStore and shows it as an icon that grows,
 * waits and flies into a slot. GetAch and GoLift do the deciding and pass the table index to Earn,
 * which sets the flag, starts the pop-up and saves. The pop-up's state runs scaled, waited, moved,
 * empty: the MoveAch routine sets the phases up, while Update animates them through Grow and Fly.
 * The panel slides on its own timer, but can be toggled only while the state is empty. Start
 * restores saved feats without any pop-up.
 */
#include "achievements/Achievements.h"

#include <cmath>

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hush {

// What sets each achievement apart: its names, what gates it, what it reports.
struct Achievements::Entry {
  const char* name;      // ico_<name>, target_<name>, slot_<name>
  const char* flagName;  // the earned flag's field
  // Pointers to members, so one constant table serves any instance: this->*e.flag reaches that
  // object's own field.
  bool Achievements::*flag;
  std::string Achievements::*ico;
  Ref<RectTransform> Achievements::*target;
  Ref<Image> Achievements::*slot;
  int32_t Achievements::*counter;  // null: the first call earns it
  // Read only when counter is set; rows without a counter carry 1 as a filler.
  int32_t threshold;
  const char* event;
  // PrefStore key under which Earn writes 1 and Start looks for it; renaming one forgets feats
  // already saved.
  const char* key;
};

using A = Achievements;
// A row's position is its index, so the order has to agree with achEnum: LIFTER is cast from the
// enum and GetAch takes the same numbers. The brokenHeart row is the one whose flag field has a
// different name, heart.
const A::Entry A::ENTRIES[ACH_COUNT] = {
    {"statue", "statue", &A::statue, &A::ico_statue, &A::target_statue, &A::slot_statue, nullptr, 1, "Get Ach Statue",
     "AchStatue"},
    {"wall", "wall", &A::wall, &A::ico_wall, &A::target_wall, &A::slot_wall, nullptr, 1, "Get Ach Wall", "AchWall"},
    {"brush", "brush", &A::brush, &A::ico_brush, &A::target_brush, &A::slot_brush, nullptr, 1, "Get Ach Painter",
     "AchBrush"},
    {"lifter", "lifter", &A::lifter, &A::ico_lifter, &A::target_lifter, &A::slot_lifter, nullptr, 1, "Get Ach Lifter",
     "AchLifter"},
    {"alcostop", "alcostop", &A::alcostop, &A::ico_alcostop, &A::target_alcostop, &A::slot_alcostop, &A::bottlesCount,
     15, "Get Ach AlcoStop", "AchAlco"},
    {"dogs", "dogs", &A::dogs, &A::ico_dogs, &A::target_dogs, &A::slot_dogs, nullptr, 1, "Get Ach Dogs", "AchDogs"},
    {"washers", "washers", &A::washers, &A::ico_washers, &A::target_washers, &A::slot_washers, nullptr, 1,
     "Get Ach Washers", "AchWashers"},
    {"badguys", "badguys", &A::badguys, &A::ico_badguys, &A::target_badguys, &A::slot_badguys, &A::peeGuys, 2,
     "Get Ach PeeGuys", "AchBadguys"},
    {"cat", "cat", &A::cat, &A::ico_cat, &A::target_cat, &A::slot_cat, nullptr, 1, "Get Ach Cat", "AchCat"},
    {"brokenHeart", "heart", &A::heart, &A::ico_brokenHeart, &A::target_brokenHeart, &A::slot_brokenHeart,
     &A::machoGuys, 2, "Get Ach Broken Heart", "AchHeart"},
    {"zombie", "zombie", &A::zombie, &A::ico_zombie, &A::target_zombie, &A::slot_zombie, nullptr, 1, "Get Ach Zombie",
     "AchZombie"},
    {"weed", "weed", &A::weed, &A::ico_weed, &A::target_weed, &A::slot_weed, &A::weeds, 3, "Get Ach Narco", "AchWeed"},
    {"detective", "detective", &A::detective, &A::ico_detective, &A::target_detective, &A::slot_detective, nullptr, 1,
     "Get Ach Crime", "AchCrime"},
    {"alien", "alien", &A::alien, &A::ico_alien, &A::target_alien, &A::slot_alien, nullptr, 1, "Get Ach Alien",
     "AchAlien"},
    {"mirror", "mirror", &A::mirror, &A::ico_mirror, &A::target_mirror, &A::slot_mirror, nullptr, 1,
     "Get Ach Another World", "AchMirror"},
    {"boom", "boom", &A::boom, &A::ico_boom, &A::target_boom, &A::slot_boom, nullptr, 1, "Get Ach Annihilation",
     "AchBoom"},
};

namespace {

constexpr int LIFTER = static_cast<int>(achEnum::lifter);
constexpr int FLOORS = 5;
// Squared distances, compared with SqrMagnitude to spare a square root: 0.001 means within about
// 0.03 units, 1e-10 within 0.00001.
constexpr float ARRIVED_SQR = 0.001f;
constexpr float SAME_SQR = 1e-10f;
constexpr bool Achievements::*FLOOR_FLAGS[FLOORS] = {&A::floor_1, &A::floor_2, &A::floor_3, &A::floor_4, &A::floor_5};

bool InRange(int index) { return index >= 0 && index < ACH_COUNT; }

// Positions travel as Vector3 with z 0 so that markers and scales share the same maths. A null
// rect gives the origin; with both panel ends null, their distance is 0 and Progress reports
// arrival.
Vector3 PlaceOf(const RectTransform* rect) {
  if (!rect) return {};
  const Vector2 p = rect->PivotScreenPosition();
  return {p.x, p.y, 0};
}
Vector3 PlaceOf(const Ref<RectTransform>& rect) { return PlaceOf(rect.Get()); }

void MoveTo(RectTransform* rect, Vector3 place) {
  if (rect) rect->SetPivotScreenPosition({place.x, place.y});
}
void MoveTo(const Ref<RectTransform>& rect, Vector3 place) { MoveTo(rect.Get(), place); }

RectTransform* RectOf(const Ref<Image>& image) {
  const Image* i = image.Get();
  return i ? i->GetComponent<RectTransform>() : nullptr;
}

// Direction turns by angle, length changes linearly (the icon's scale grows
// and shrinks along an arc, not a straight line).
Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  t = Mathf::Clamp01(t);
  // Returns the exact end value, free of rounding from the trigonometry; Grow's very tight end
  // test relies on it.
  if (t >= 1) return to;
  const float a = from.Magnitude(), b = to.Magnitude();
  // A vector of almost no length has no direction to turn from, and dividing by its length would
  // blow up, so this case goes in a straight line.
  if (a <= 1e-6f || b <= 1e-6f) return Vector3::Lerp(from, to, t);
  const Vector3 da = from / a, db = to / b;
  // Rounding can push the dot product slightly past 1, where acos gives NaN.
  const float cosine = Mathf::Clamp(Vector3::Dot(da, db), -1, 1);
  const float angle = std::acos(cosine) * t;
  // The part of db at right angles to da; the two span the plane of the turn. From (1,0,0) to
  // (0,3,0) at t 0.5, the angle is 45 degrees and the length 2, giving about (1.41,1.41,0), where
  // a straight line would give (0.5,1.5,0).
  const Vector3 across = (db - da * cosine).Normalized();
  return (da * std::cos(angle) + across * std::sin(angle)) * Mathf::Lerp(a, b, t);
}

// A distance of 0 (start and end in one place) or a speed of 0 counts as
// arrived: dividing by it would leave the icon or the panel stuck on NaN.
float Progress(float elapsed, float speed, float distance) {
  if (distance <= 0 || speed <= 0) return 1;
  // Speed is in units per second: over a distance of 300 at speed 150, 0.5 s gives 0.25 and 2 s
  // gives 1.
  return Mathf::Clamp01(elapsed * speed / distance);
}

}  // namespace

// Null while there is no hub or the hub has no achievements, so callers have to check.
Achievements* Achievements::Current() {
  GameController* hub = GameController::Instance.Get();
  return hub ? hub->achievements.Get() : nullptr;
}

// --- lifecycle -------------------------------------------------------------------

void Achievements::Start() {
  // Without a slot_current, originPosition keeps the value it was given as a field.
  if (slot_current) originPosition = PlaceOf(RectOf(slot_current));
  inOutRange = Vector3::Distance(PlaceOf(panIn), PlaceOf(panOut));
  panelIn = false;
  const PrefStore& prefs = PrefStore::Instance();
  for (int i = 0; i < ACH_COUNT; ++i) {
    // Overwrites whatever the flag held before; a missing key counts as not earned. Setting the
    // flag directly, not through Earn, avoids repeating the pop-up and the analytics event.
    this->*ENTRIES[i].flag = prefs.GetInt(ENTRIES[i].key, 0) == 1;
    if (this->*ENTRIES[i].flag) FillSlot(i);
  }
}

void Achievements::Update() {
  if (state == stateEnum::moved) Fly();
  if (state == stateEnum::scaled) Grow();
  if (panelMove) Slide();
  // The timer counts only while the panel is out and no pop-up runs, so a pop-up pauses the
  // automatic close.
  if (!panelIn && state == stateEnum::empty) {
    if (inTimer > timeForAutoClosePanel)
      MoveAchPanel();
    else
      inTimer += Time::deltaTime();
  }
  if (Input::GetActionDown(Input::ACHIEVEMENTS)) MoveAchPanel();
}

// --- operations -------------------------------------------------------------------

void Achievements::GetAch(int index) {
  // The lift's feat is earned only by the rides themselves (GoLift).
  if (!InRange(index) || index == LIFTER) return;
  const Entry& e = ENTRIES[index];
  if (this->*e.flag) return;
  // The count rises with each call and earns at the exact threshold: for alcostop, calls 1 to 14
  // return here and the 15th goes on. Earn saves the flag, not the count.
  if (e.counter && ++(this->*e.counter) != e.threshold) return;
  Earn(index);
}

void Achievements::GoLift(int floor) {
  if (lifter || floor < 1 || floor > FLOORS) return;
  // Floors are numbered from 1, flags from 0: floor 3 sets FLOOR_FLAGS[2]. Repeated rides to one
  // floor add nothing; the feat comes when the fifth different floor is reached.
  this->*FLOOR_FLAGS[floor - 1] = true;
  for (bool Achievements::*reached : FLOOR_FLAGS)
    if (!(this->*reached)) return;
  Earn(LIFTER);
}

void Achievements::MoveAchPanel() {
  if (state != stateEnum::empty) return;  // the panel waits for the pop-up to land
  // panelIn means tucked away at panIn, and false means out on show. It flips here at once, before
  // the slide, so Slide reads it as the destination.
  panelMove = true;
  inTimer = 0;
  const bool wasIn = panelIn;
  panelIn = !panelIn;
  // Puts the panel at the starting end of the new slide, since Slide measures from there. Toggling
  // in mid-slide therefore jumps to that end first.
  MoveTo(panelAch, PlaceOf(wasIn ? panIn : panOut));
  panTimer = Time::time();
}

// --- queries ----------------------------------------------------------------------

bool Achievements::Earned(int index) const { return InRange(index) && this->*ENTRIES[index].flag; }

std::string Achievements::Icon(int index) const { return InRange(index) ? this->*ENTRIES[index].ico : std::string(); }

// --- earning and the pop-up -----------------------------------------------------------

void Achievements::Earn(int index) {
  const Entry& e = ENTRIES[index];
  // Set first, so further GetAch or GoLift calls for this feat return early.
  this->*e.flag = true;
  Announce(this->*e.ico, index);
  Analytics::CustomEvent(e.event);
  PrefStore::Instance().SetInt(e.key, 1);
}

void Achievements::Announce(const std::string& icon, int index) {
  if (Image* current = slot_current.Get()) {
    current->SetSprite(icon);
    current->gameObject().SetActive(true);
  }
  // A newer feat cuts the running pop-up short: its icon drops into its slot at once.
  if (state != stateEnum::empty) {
    // Otherwise the older MoveAch could wake from its wait and send the new icon flying too soon.
    StopAllRoutines();
    state = stateEnum::empty;
    // Here type still names the interrupted feat, which is why it is replaced only at the end.
    // MoveAch reads type after its wait, so it sees the new one.
    FillSlot(type);
  }
  StartRoutine(MoveAch());
  type = index;
}

void Achievements::FillSlot(int index) {
  if (!InRange(index)) return;
  if (Image* slot = (this->*ENTRIES[index].slot).Get()) slot->SetSprite(this->*ENTRIES[index].ico);
}

Routine Achievements::MoveAch() {
  // Brings a tucked-away panel out. This has to precede the state change below, because
  // MoveAchPanel does nothing unless the state is empty.
  if (panelIn) MoveAchPanel();
  startMarker = originPosition;
  if (Image* current = slot_current.Get()) {
    current->transform().SetLocalScale(tmpV3);
    MoveTo(RectOf(slot_current), originPosition);
  }
  time = originalTime = POPUP_GROWTH;
  state = stateEnum::scaled;
  co_await WaitForSeconds(POPUP_WAIT);
  // Taken after the wait, so the flight starts from progress 0. The target's place is also read
  // now, in case it moved meanwhile. The state changes last, once all that Fly reads is ready.
  startTime = Time::time();
  endMarker = PlaceOf(this->*ENTRIES[type].target);
  journeyLength = Vector3::Distance(startMarker, endMarker);
  state = stateEnum::moved;
}

void Achievements::Fly() {
  const float t = Progress(Time::time() - startTime, speedIcon, journeyLength);
  const Vector3 place = t >= 1 ? endMarker : Vector3::Lerp(startMarker, endMarker, t);
  Image* current = slot_current.Get();
  if (current) {
    MoveTo(RectOf(slot_current), place);
    current->transform().SetLocalScale(Slerp(Vector3::one(), tmpV3, t));
  }
  // At full progress place equals endMarker exactly, so the flight ends even without a
  // slot_current to move.
  if ((place - endMarker).SqrMagnitude() > ARRIVED_SQR) return;
  state = stateEnum::empty;
  if (current) current->gameObject().SetActive(false);
  FillSlot(type);
}

void Achievements::Grow() {
  // Time counts down and may end slightly below zero; t then passes 1 and Slerp clamps it. With
  // originalTime 0.5 and time at -0.01, t is 1.02 and the scale becomes exactly one.
  time = time > 0 ? time - Time::deltaTime() : 0;
  const float t = originalTime > 0 ? std::fabs(time - originalTime) / originalTime : 1;
  const Vector3 scale = Slerp(tmpV3, Vector3::one(), t);
  if (Image* current = slot_current.Get()) current->transform().SetLocalScale(scale);
  // In waited, Update leaves the icon alone until MoveAch sets moved; the panel stays locked too,
  // as the state is not empty.
  if ((scale - Vector3::one()).SqrMagnitude() < SAME_SQR) state = stateEnum::waited;
}

void Achievements::Slide() {
  // MoveAchPanel has already flipped panelIn, so true means the panel is on its way from panOut to
  // panIn.
  const Vector3 from = PlaceOf(panelIn ? panOut : panIn);
  const Vector3 to = PlaceOf(panelIn ? panIn : panOut);
  const float fraction = Progress(Time::time() - panTimer, speedPanel, inOutRange);
  const Vector3 place = fraction >= 1 ? to : Vector3::Lerp(from, to, fraction);
  MoveTo(panelAch, place);
  if ((place - to).SqrMagnitude() <= SAME_SQR) panelMove = false;
}

// --- registration -----------------------------------------------------------------------

void Achievements::Describe(TypeBuilder<Achievements>& type) {
  type.Base<SceneScript>();
  // Field names come from the table, so renaming an entry also renames its ico_, target_ and slot_
  // fields for whatever refers to them by name.
  for (const Entry& e : ENTRIES) type.Field(e.flagName, e.flag);
  for (int f = 0; f < FLOORS; ++f) type.Field("floor_" + std::to_string(f + 1), FLOOR_FLAGS[f]);
  for (const Entry& e : ENTRIES) type.Field(std::string("ico_") + e.name, e.ico);
  for (const Entry& e : ENTRIES) type.Field(std::string("target_") + e.name, e.target);
  for (const Entry& e : ENTRIES) type.Field(std::string("slot_") + e.name, e.slot);
  type.Field("slot_current", &Achievements::slot_current);
  type.Field("originPosition", &Achievements::originPosition);
  type.Field("speedIcon", &Achievements::speedIcon);
  type.Field("speedPanel", &Achievements::speedPanel);
  type.Field("tmpV3", &Achievements::tmpV3);
  type.Field("timeForAutoClosePanel", &Achievements::timeForAutoClosePanel);
  type.Field("panelAch", &Achievements::panelAch);
  type.Field("panIn", &Achievements::panIn);
  type.Field("panOut", &Achievements::panOut);
  type.Property("state", &Achievements::State);
  type.Property("panelIn", &Achievements::PanelIn);
  type.Property("panelMove", &Achievements::PanelMove);
  // The cast picks the GetAch overload that takes an int.
  type.Op("GetAch", static_cast<void (Achievements::*)(int)>(&Achievements::GetAch));
  type.Op("GoLift", &Achievements::GoLift);
  type.Op("MoveAchPanel", &Achievements::MoveAchPanel);
}

HUSH_REGISTER(Achievements) { Achievements::Describe(type); }

}  // namespace hush
