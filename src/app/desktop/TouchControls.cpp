/*
 * Attach and Refresh manage one overlay, held in _root. Attach destroys it when the scene has
 * controls of its own; otherwise it builds it if there is none, makes it outlast scene loads and
 * adds two of its buttons to the lists of the scene's PlayerWeapons. Refresh then only switches
 * the root on or off. Build puts the objects together with the helpers Place, Fill and Label.
 */
#include "app/desktop/TouchControls.h"

#include "platform/engine/Engine.h"
#include "platform/kit/PlayerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/TouchLookArea.h"
#include "platform/ui/TouchStick.h"
#include "weapons/PlayerWeapons.h"

namespace hush {
namespace {

constexpr Vector2 PAD_CENTRE{150, 150};  // from the bottom-left corner
constexpr float PAD_SIZE = 200, KNOB_SIZE = 80;
constexpr Color PAD_COLOR{1, 1, 1, 0.16f};
constexpr Color KNOB_COLOR{1, 1, 1, 0.4f};
constexpr Color BUTTON_COLOR{0.15f, 0.2f, 0.3f, 0.55f};
constexpr Color LABEL_COLOR{1, 1, 1, 0.95f};
constexpr int LABEL_SIZE = 18;

// With both anchors on one point the size delta is the full size, and the middle pivot makes
// `position` the centre's offset from that point. The move pad, centred at 150 with size 200,
// covers 50 to 250 on both axes.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Image& Fill(GameObject& object, Color color, bool raycastTarget) {
  auto& image = object.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = raycastTarget;
  return image;
}

void Label(GameObject& button, const char* text) {
  GameObject& label = GameObject::Create("Label", &button.transform());
  auto& rect = label.AddComponent<RectTransform>();
  // Anchored to opposite corners with no size delta, the label stretches over the whole button,
  // whatever its size.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto& t = label.AddComponent<Text>();
  t.text = text;
  t.fontSize = LABEL_SIZE;
  t.bold = true;
  t.alignment = TextAnchor::MiddleCenter;
  t.color = LABEL_COLOR;
  // The text takes no hits, so a press on it is left to the button.
  t.raycastTarget = false;
}

}  // namespace

// x is negative because it counts from the right edge: the attack button, centred at -110 and 140
// wide, covers 40 to 180 units from that edge. HandToInventory finds two of these by name, so a
// rename has to be made there as well.
const TouchControls::ButtonSpec TouchControls::BUTTONS[5] = {{"AttackButton", "attack", "ATTACK", -110, 120, 140},
                                                             {"UseButton", "use", "USE", -265, 95, 100},
                                                             {"YellButton", "yell", "YELL", -110, 275, 100},
                                                             {"DropButton", "drop", "DROP", -265, 225, 90},
                                                             {"WeaponButton", "weaponNext", "WEAPON", -400, 85, 90}};

GameObject& TouchControls::Build() {
  Engine& engine = Engine::Current();
  engine.BeginBatch();  // every field is set before the controls wake up
  GameObject& root = GameObject::Create(ROOT_NAME);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  canvas.referenceResolution = {1280, 720};
  root.AddComponent<TouchLookArea>();

  GameObject& pad = GameObject::Create("MovePad", &root.transform());
  Place(pad, {0, 0}, PAD_CENTRE, {PAD_SIZE, PAD_SIZE});
  Fill(pad, PAD_COLOR, true);
  auto& stick = pad.AddComponent<TouchStick>();
  GameObject& knob = GameObject::Create("Knob", &pad.transform());
  stick.knob = &Place(knob, {0.5f, 0.5f}, {0, 0}, {KNOB_SIZE, KNOB_SIZE});
  // The knob takes no hits, so a drag that starts on it is left to the pad.
  Fill(knob, KNOB_COLOR, false);

  for (const ButtonSpec& spec : BUTTONS) {
    GameObject& button = GameObject::Create(spec.name, &root.transform());
    Place(button, {1, 0}, {spec.x, spec.y}, {spec.size, spec.size});
    Fill(button, BUTTON_COLOR, true);
    button.AddComponent<TouchButton>().action = spec.action;
    Label(button, spec.label);
  }
  engine.EndBatch();
  return root;
}

bool TouchControls::SceneHasOwnControls() {
  // Looks through the active scene alone. The overlay has a stick and buttons too, but Attach
  // moves it to the persistent scene, so it is not taken for the scene's own.
  for (const auto& object : Engine::Current().activeScene().objects())
    if (object->GetComponent<TouchStick>() || object->GetComponent<TouchButton>()) return true;
  return false;
}

void TouchControls::Attach() {
  if (SceneHasOwnControls()) {
    if (GameObject* old = _root.Get()) Destroy(*old);
    // Cleared so that a later scene without controls gets a new overlay.
    _root.Reset();
    return;
  }
  if (!_root) {
    GameObject& root = Build();
    DontDestroyOnLoad(root);
    _root.Reset(&root);
  }
  // Runs for a kept overlay too, since a new scene can bring another PlayerWeapons whose lists
  // lack these buttons.
  HandToInventory();
}

// The scene's inventory hides the attack and weapon buttons while the cake
// is carried in both hands, as it does with a scene's own buttons.
void TouchControls::HandToInventory() {
  PlayerWeapons* weapons = FindObjectOfType<PlayerWeapons>();
  GameObject* root = _root.Get();
  if (!weapons || !root) return;
  const auto add = [root](std::vector<Ref<GameObject>>& list, const char* name) {
    Transform* button = root->transform().Find(name);
    if (!button) return;
    // Attach can run twice with the same PlayerWeapons; a button already in the list is not added
    // again.
    for (const Ref<GameObject>& known : list)
      if (known.Get() == &button->gameObject()) return;
    list.emplace_back(&button->gameObject());
  };
  add(weapons->actionButtons, "AttackButton");
  add(weapons->selectButtons, "WeaponButton");
}

void TouchControls::Refresh(bool paused) {
  GameObject* root = _root.Get();
  if (!root) return;
  const bool show = !paused && FindObjectOfType<PlayerInput>() != nullptr;
  // SetActive is called only on a change, so Refresh can be repeated freely.
  if (root->activeSelf() != show) root->SetActive(show);
}

}  // namespace hush
