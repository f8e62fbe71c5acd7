#pragma once
// Achievements: the scene's one tracker of the sixteen feats, reached through
// the hub. GetAch(id) is called whenever a feat (or one repetition of it)
// happens; the lift's inside rides come in through GoLift. A feat earned is
// kept in the prefs for good, sent to analytics, and announced: its icon pops
// up in the middle of the screen, grows, waits and flies into its slot on the
// achievements panel, which slides out for it and tucks itself away again a
// few seconds later. The panel also slides on its HUD button and on the
// desktop's achievements key.
//
// Positions of UI elements are their pivots in screen pixels; distances and
// speeds are in pixels too.
#include <cstdint>
#include <string>

#include "achievements/achEnum.h"
#include "core/AchievementGiver.h"
#include "platform/engine/SceneScript.h"
#include "platform/math/Vector3.h"

namespace hush {

class Image;
class RectTransform;
template <class T> class TypeBuilder;

class Achievements : public SceneScript, public AchievementGiver {
 public:
  enum class stateEnum : int32_t { empty = 0, scaled = 1, waited = 2, moved = 3 };

  static constexpr float POPUP_WAIT = 3;       // seconds from the pop-up to the flight
  static constexpr float POPUP_GROWTH = 0.5f;  // seconds the icon takes to reach full size

  // The tracker of the current scene's hub, or null (no hub, or none in the scene).
  static Achievements* Current();

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  // One occurrence of the feat `index`; ids outside 0..15 and the lift's own
  // id are ignored, and so is everything about a feat already earned.
  void GetAch(int index) override;
  void GetAch(achEnum id) { GetAch(static_cast<int>(id)); }
  // The floor reached by a ride chosen inside the lift.
  void GoLift(int floor);
  // Slides the panel out or in; ignored while a pop-up runs.
  void MoveAchPanel();

  // --- queries -----------------------------------------------------------------
  bool Earned(int index) const;
  bool Earned(achEnum id) const { return Earned(static_cast<int>(id)); }
  stateEnum State() const { return state; }
  bool PanelIn() const { return panelIn; }
  bool PanelMove() const { return panelMove; }
  // The icon a scene gives the achievement `index` (empty outside 0..15).
  std::string Icon(int index) const;

  // The registry's description: the scene-set fields under the names the scenes use.
  static void Describe(TypeBuilder<Achievements>& type);

  // --- scene-set fields ----------------------------------------------------------
  // Earned flags, in id order; loaded from the prefs before the first frame.
  bool statue = false, wall = false, brush = false, lifter = false;
  bool alcostop = false, dogs = false, washers = false, badguys = false;
  bool cat = false, heart = false, zombie = false, weed = false;
  bool detective = false, alien = false, mirror = false, boom = false;
  // Floors reached by inside rides in this game.
  bool floor_1 = false, floor_2 = false, floor_3 = false, floor_4 = false, floor_5 = false;
  // Each achievement's icon (a sprite path), in id order.
  std::string ico_statue, ico_wall, ico_brush, ico_lifter, ico_alcostop, ico_dogs, ico_washers, ico_badguys;
  std::string ico_cat, ico_brokenHeart, ico_zombie, ico_weed, ico_detective, ico_alien, ico_mirror, ico_boom;
  // Where each icon lands on the panel.
  Ref<RectTransform> target_statue, target_wall, target_brush, target_lifter, target_alcostop, target_dogs;
  Ref<RectTransform> target_washers, target_badguys, target_cat, target_brokenHeart, target_zombie, target_weed;
  Ref<RectTransform> target_detective, target_alien, target_mirror, target_boom;
  // The panel's slots; each shows its icon once earned.
  Ref<Image> slot_statue, slot_wall, slot_brush, slot_lifter, slot_alcostop, slot_dogs, slot_washers;
  Ref<Image> slot_badguys, slot_cat, slot_brokenHeart, slot_zombie, slot_weed, slot_detective, slot_alien;
  Ref<Image> slot_mirror, slot_boom;
  Ref<Image> slot_current;       // the large flying icon
  Vector3 originPosition;        // where every pop-up starts: slot_current's place before the first frame
  float speedIcon = 400;         // pixels per second
  float speedPanel = 100;        // pixels per second
  Vector3 tmpV3{0.5f, 0.5f, 1};  // the icon's small scale
  float timeForAutoClosePanel = 3;
  Ref<RectTransform> panelAch;
  Ref<RectTransform> panIn;   // the panel tucked away
  Ref<RectTransform> panOut;  // the panel shown

 private:
  struct Entry;
  static const Entry ENTRIES[ACH_COUNT];

  void Earn(int index);
  void Announce(const std::string& icon, int index);
  void FillSlot(int index);
  Routine MoveAch();
  void Fly();
  void Grow();
  void Slide();

  stateEnum state = stateEnum::empty;
  int32_t bottlesCount = 0, peeGuys = 0, machoGuys = 0, weeds = 0;
  Vector3 startMarker, endMarker;
  float startTime = 0;
  float journeyLength = 0;
  int32_t type = 0;
  float time = 0, originalTime = 0;
  bool panelMove = false;
  bool panelIn = false;
  float panTimer = 0;
  float inTimer = 0;
  float inOutRange = 0;
};

}  // namespace hush
