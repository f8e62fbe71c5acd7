#pragma once
// UISystem: the live canvases, pointer routing and the draw list.
//
// Draw order: root canvases by sortingOrder (ties: the order they were
// enabled in), then each canvas's hierarchy depth-first, a parent before its
// children and later siblings on top. Only live graphics on live objects
// under an enabled root canvas are drawn or hit.
//
// Pointers: InputSystem hands every pointer event here while it gathers the
// frame's input (see PointerHandler for who hears it when). A pointer that
// goes down is claimed by the first PointerHandler on or above the topmost
// raycast target under it; a CanvasGroup that does not block raycasts lets it
// through. A pointer that lands on no UI at all goes to a background handler
// (the touch look area) that wants it. Selectables hear of hovering each
// frame in BeforeUpdate (the "buttons fire here" phase of the frame).
//
// The public calls below are static and act on the current engine's system.
#include <utility>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/ui/UIFrame.h"

namespace hush {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Selectable;

class UISystem final : public EngineSystem, public PointerRouter {
 public:
  static constexpr int ORDER = -100;  // after InputSystem, before everything else
  int Order() const override { return ORDER; }
  void BeforeUpdate() override;

  // --- scripted presses ------------------------------------------------------------
  // Clicks the button as a player would; false when it cannot be used now.
  static bool Click(Button& button);
  // Presses the first Selectable on the object (a button clicks, a toggle
  // flips, a touch button taps its action); false when there is none to press.
  static bool Press(GameObject& object);

  // --- queries -------------------------------------------------------------------
  // Raycast targets under a pixel, topmost first.
  static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
  // True while the pointer is over UI or pressing a UI control, so the look
  // drag leaves it alone. A pointer the look area holds is not over UI.
  static bool IsPointerOverUI(int pointerId);
  // Everything to draw this frame, in draw order (replaces `out`'s contents).
  static void CollectDrawItems(std::vector<UIDrawItem>& out);

  static UISystem* Find();

  // --- for InputSystem and UI components ---------------------------------------------
  void RoutePointer(const PointerEvent& event) override;
  bool PointerOverUI(int pointerId) const override { return IsPointerOverUI(pointerId); }
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void AddSelectable(Selectable& selectable);
  void RemoveSelectable(Selectable& selectable);
  // A handler that also takes pointers landing on no UI, where it wants them.
  void AddBackgroundHandler(Component& handler);
  void RemoveBackgroundHandler(Component& handler);

 private:
  struct Node {
    Graphic* graphic;
    UIFrame frame;
    CanvasGroup::State group;
    int sortingOrder;
  };
  struct Claim {
    Component* handler = nullptr;
    bool overUI = false;
  };
  struct Pointer {
    int id = 0;
    Vector2 position;
    bool down = false;
    Ref<Component> holder;  // the handler that claimed it at Down
  };
  struct Pending {
    Ref<Component> handler;
    PointerEvent event;
    bool releasedOver = false;
  };

  // Lays out every drawn graphic, in draw order, into _nodes.
  void Walk();
  void Visit(const GameObject& object, const UIFrame& frame, CanvasGroup::State group, int sortingOrder);
  static bool Hits(const Node& node, Vector2 pixel);
  const Node* TopmostAt(Vector2 pixel);
  Claim ClaimAt(Vector2 pixel);
  bool IsBackground(const Component* handler) const;
  Pointer& PointerFor(int id);
  void Deliver(Component& handler, const PointerEvent& event, bool releasedOver);
  static void Send(Component& handler, const PointerEvent& event, bool releasedOver);
  void RefreshPointerInside();
  Color TintFor(const Graphic& graphic) const;

  std::vector<Canvas*> _canvases;  // enable order
  std::vector<Selectable*> _selectables;
  std::vector<Component*> _backgrounds;
  std::vector<Pointer> _pointers;
  std::vector<Pending> _pending, _delivering;
  std::vector<Canvas*> _sortedCanvases;
  std::vector<Node> _nodes;
  std::vector<std::pair<const Graphic*, Color>> _tints;  // this draw list's button tints
};

}  // namespace hush
