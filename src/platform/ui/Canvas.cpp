/*
 * Works out how large a UI unit is on the current screen and which canvas governs an object. Scale
 * is read from the outermost enabled canvas, found by walking up the Transform parents, so nested
 * canvases share it. scaleFactor feeds size, and both feed RootFrame, the frame that RectTransform
 * starts its layout from. Enabling and disabling add the canvas to UISystem and remove it.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/UISystem.h"

namespace hush {

void Canvas::OnEnable() { Engine::Current().System<UISystem>().AddCanvas(*this); }

void Canvas::OnDisable() {
  if (UISystem* ui = Engine::Current().FindSystem<UISystem>()) ui->RemoveCanvas(*this);
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  if (root.uiScaleMode == ScaleMode::ConstantPixelSize)
    return root.constantScaleFactor > 0 ? root.constantScaleFactor : 1.0f;
  const Vector2 ref = root.referenceResolution;
  if (ref.x <= 0 || ref.y <= 0) return 1.0f;
  const float logWidth = std::log2(static_cast<float>(Screen::width()) / ref.x);
  const float logHeight = std::log2(static_cast<float>(Screen::height()) / ref.y);
  const float match = Mathf::Clamp01(root.matchWidthOrHeight);
  // On a 2560x720 screen with a 1280x720 reference the logs are 1 and 0; a match of 0.5 gives
  // 2^0.5, about 1.41.
  return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

Vector2 Canvas::size() const { return Screen::size() / scaleFactor(); }

bool Canvas::isRootCanvas() const { return &rootCanvas() == this; }

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk goes on after a match, so the outermost enabled canvas wins.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

UIFrame Canvas::RootFrame() const {
  const float s = scaleFactor();
  const Vector2 units = size();
  return {{-units.x * 0.5f, -units.y * 0.5f, units.x, units.y}, {s, s}, Screen::size() * 0.5f};
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

HUSH_REGISTER(Canvas) {
  type.Field("uiScaleMode", &Canvas::uiScaleMode);
  type.Field("referenceResolution", &Canvas::referenceResolution);
  type.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  type.Field("constantScaleFactor", &Canvas::constantScaleFactor);
  type.Field("sortingOrder", &Canvas::sortingOrder);
  type.Property("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace hush
