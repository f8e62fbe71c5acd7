#pragma once
// UIWorld: SimWorld plus a few lines to build a canvas and laid-out elements,
// and to drive pointers frame by frame. Shared by the ui and input tests.
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/SimWorld.h"

namespace hush {

struct Layout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{};
  Vector2 size{100, 100};
};

class UIWorld : public SimWorld {
 protected:
  UIWorld() { Screen::SetSize(1280, 720); }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject& object = Make(name);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
  }

  // An element with a RectTransform, placed under `parent`.
  RectTransform& MakeRect(const std::string& name, Component& parent, const Layout& layout) {
    GameObject& object = Make(name, {}, &parent.transform());
    RectTransform& rt = object.AddComponent<RectTransform>();
    rt.anchorMin = layout.anchorMin;
    rt.anchorMax = layout.anchorMax;
    rt.pivot = layout.pivot;
    rt.anchoredPosition = layout.position;
    rt.sizeDelta = layout.size;
    return rt;
  }

  // A centred box of `size` units whose centre sits `offset` units from the parent's centre.
  Image& MakeBox(const std::string& name, Component& parent, Vector2 offset, Vector2 size = {100, 100}) {
    return MakeRect(name, parent, {.position = offset, .size = size}).gameObject().AddComponent<Image>();
  }

  // One pointer gesture, each part taking effect in the frame after it.
  void Down(int id, Vector2 p) { Input::PointerDown(id, p), Step(); }
  void MoveTo(int id, Vector2 p) { Input::PointerMove(id, p), Step(); }
  void Up(int id, Vector2 p) { Input::PointerUp(id, p), Step(); }
  void Tap(int id, Vector2 p) { Input::PointerDown(id, p), Input::PointerUp(id, p), Step(); }

  static constexpr Vector2 CENTRE{640, 360};
};

}  // namespace hush
