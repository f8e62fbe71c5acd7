#pragma once
// PlayerGuide: what the HUD tells a new player. The goal line at the start,
// the noises left (moving with every silenced source, and once none are left
// the way to bed), the controls once per install (keys, or touch when the
// on-screen stick is up), the floor the player is on, the health, and a red
// flash when the player is hurt.
#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class Image;
class PlayerAvatar;
class Text;

class PlayerGuide : public SceneScript {
 public:
  static constexpr const char* GOAL = "Silence every noise in the building, then go to bed";
  static constexpr const char* CONTROLS_SHOWN = "ControlsShown";  // pref: the controls were shown once
  static constexpr const char* KEYS = "WASD walk, mouse look, E use, left click hit, Y yell, 1-9 weapons, Esc pause";
  static constexpr const char* TOUCH = "Left pad walk, drag to look, USE, HIT, YELL, WEAPON buttons";

  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // --- queries -------------------------------------------------------------------
  // "Noises left: 3", or where to go once the building sleeps.
  std::string LeftLine() const;
  // "Floor 3", or "Roof" above the top floor.
  std::string FloorLine() const;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Text> goal;
  Ref<Text> left;
  Ref<Text> controls;
  Ref<Text> floor;
  Ref<Text> health;
  Ref<Image> hurt;           // full screen, transparent until a blow
  Ref<PlayerAvatar> player;  // the scene's avatar when empty
  float goalSeconds = 10;
  float controlsSeconds = 15;
  float floorHeight = 3.5f;
  int floors = 5;
  int bedFloor = 3;
  float hurtFade = 0.6f;  // seconds for the flash to fade

 private:
  void Hurt(float amount);
  void Show(const Ref<Text>& label, const std::string& line) const;
  void Hide(const Ref<Text>& label) const;

  Subscription<float> _onDamaged;
  float _since = 0;
  float _hurtLeft = 0;
  bool _controlsShown = false;
};

}  // namespace hush
