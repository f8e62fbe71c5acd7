/*
 * Builds the scene that the achievement tests share. The constructor makes the HUD, the panel with
 * its two resting places and the hidden pop-up icon; Tracker then adds a hub with one slot per
 * achievement and hands everything to Wire. The MEMBERS table links an achievement's number to its
 * name and its fields in Achievements, so its order, `targets` and `slots` must all agree.
 */
#pragma once
// AchievementsWorld: a hub with the achievements tracker and a HUD panel that
// has one slot and one landing place per achievement, wired as a scene does.
#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "core/GameController.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SimWorld.h"

namespace hush {

// Put on every slot at the start, so a test can tell an untouched slot from a filled one.
inline constexpr const char* SCENE_PICTURE = "textures/ach/locked.png";

class AchievementsWorld : public SimWorld {
 protected:
  // The HUD already exists here, because member initialisers run before the constructor's body.
  // The panel starts at PanOut's position, that is, slid out.
  AchievementsWorld() {
    hud.AddComponent<Canvas>();
    Element("PanIn", {0, -330}, &hud);
    Element("PanOut", {0, -250}, &hud);
    panel = &Element("Panel", {0, -250}, &hud);
    current = &Element("Current", {0, 0}, &hud).gameObject().AddComponent<Image>();
    current->gameObject().SetActive(false);
  }

  RectTransform& Element(const std::string& name, Vector2 position, GameObject* parent) {
    RectTransform& rt = Make(name, {}, &parent->transform()).AddComponent<RectTransform>();
    rt.sizeDelta = {40, 40};
    rt.anchoredPosition = position;
    return rt;
  }

  // The tracker on the hub, with one slot and one target per achievement on the panel.
  Achievements& Tracker() {
    GameObject& object = Make("Hub");
    // Kept inactive until Wire has set all the references, so the tracker does not become active
    // half wired.
    object.SetActive(false);
    auto& hub = object.AddComponent<GameController>();
    auto& ach = object.AddComponent<Achievements>();
    hub.achievements.Reset(&ach);
    for (int i = 0; i < ACH_COUNT; ++i) {
      const std::string n = std::to_string(i);
      // The places stand 40 apart, as wide as each element, from x = -300 for number 0 to 300 for
      // number 15. Each object is both landing place and slot.
      RectTransform& target = Element("Target" + n, {-300.0f + 40 * i, 0}, &panel->gameObject());
      auto& slot = target.gameObject().AddComponent<Image>();
      slot.SetSprite(SCENE_PICTURE);
      targets.push_back(&target);
      slots.push_back(&slot);
    }
    Wire(ach);
    object.SetActive(true);
    return ach;
  }

  // Reads `targets` and `slots` from index 0, so a test that builds a second tracker has to clear
  // both lists first.
  void Wire(Achievements& ach) {
    for (int i = 0; i < ACH_COUNT; ++i) {
      const Member& m = MEMBERS[i];
      SetIcon(ach, std::string("ico_") + m.name, std::string("textures/ach/") + m.name + ".png");
      (ach.*m.target).Reset(targets[i]);
      (ach.*m.slot).Reset(slots[i]);
    }
    ach.slot_current.Reset(current);
    ach.panelAch.Reset(panel);
    ach.panIn.Reset(FindObject("PanIn")->GetComponent<RectTransform>());
    ach.panOut.Reset(FindObject("PanOut")->GetComponent<RectTransform>());
  }

  // Icons are set through the registry, by the names the scenes use.
  static void SetIcon(Achievements& ach, const std::string& field, const std::string& path) {
    const FieldInfo* info = Registry::Get().FindField(*Registry::Get().TypeOf(ach), field);
    // A failed ASSERT returns from this function only; the wiring goes on with the next icon and
    // the test is marked as failed.
    ASSERT_NE(info, nullptr) << field;
    ImmediateFieldReader reader;
    ASSERT_TRUE(info->read(ach, json(path), reader)) << field;
  }

  // Pointers to members let one loop reach fields that have separate names; `name` also completes
  // the icon's field name and its picture's path.
  struct Member {
    const char* name;
    Ref<RectTransform> Achievements::*target;
    Ref<Image> Achievements::*slot;
  };
  static const Member MEMBERS[ACH_COUNT];

  // Compares in screen space, because the targets hang under the panel and the pop-up icon under
  // the HUD, so their anchored positions do not share an origin.
  Vector2 Place(const RectTransform& rect) const { return rect.PivotScreenPosition(); }

  GameObject& hud = Make("HUD");
  RectTransform* panel = nullptr;
  Image* current = nullptr;
  std::vector<RectTransform*> targets;
  std::vector<Image*> slots;
};

// Builds a row from one word: A_MEMBER(cat) gives "cat", target_cat and slot_cat.
#define A_MEMBER(name) \
  { #name, &Achievements::target_##name, &Achievements::slot_##name }
// The position in this list is the achievement's number, from statue at 0 to boom at 15; swapping
// two rows would wire their slots and icons to the wrong feats.
inline const AchievementsWorld::Member AchievementsWorld::MEMBERS[ACH_COUNT] = {
    A_MEMBER(statue),    A_MEMBER(wall),    A_MEMBER(brush),  A_MEMBER(lifter),      A_MEMBER(alcostop), A_MEMBER(dogs),
    A_MEMBER(washers),   A_MEMBER(badguys), A_MEMBER(cat),    A_MEMBER(brokenHeart), A_MEMBER(zombie),   A_MEMBER(weed),
    A_MEMBER(detective), A_MEMBER(alien),   A_MEMBER(mirror), A_MEMBER(boom)};
#undef A_MEMBER

}  // namespace hush
