/*
 * Flattens the hierarchy under the registered root canvases into _nodes, a list in draw order, and
 * answers both drawing and pointer questions from it. The draw list reads the nodes forwards and
 * hit tests read them backwards, so the last one drawn is the first one hit. Pointer events enter
 * through RoutePointer, which ties a pointer to one handler from Down to Up. That handler hears
 * them either at once or from the _pending queue in the next BeforeUpdate. Draw lists and hit
 * tests share _nodes and rebuild it through Walk, so a pointer into it lasts only until the next
 * walk.
 */
#include "platform/ui/UISystem.h"

// Sections: scripted presses and queries; registration; pointer routing;
// layout walk and hit tests.
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace hush {

namespace {
constexpr int MOUSE = 0;  // the one pointer that hovers without being down
}  // namespace

// The test uses the whole normalized screen rectangle; colour, alpha and sprite shape play no
// part, so a fully transparent graphic can still be hit.
bool UISystem::Hits(const Node& node, Vector2 pixel) {
  return node.graphic->raycastTarget && node.group.blocksRaycasts && node.frame.ScreenRect().Contains(pixel);
}

UISystem* UISystem::Find() { return Engine::HasCurrent() ? Engine::Current().FindSystem<UISystem>() : nullptr; }

// --- scripted presses and queries ---------------------------------------------

bool UISystem::Click(Button& button) { return button.Submit(); }

bool UISystem::Press(GameObject& object) {
  Selectable* selectable = object.GetComponent<Selectable>();
  return selectable && selectable->Submit();
}

std::vector<Graphic*> UISystem::RaycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  UISystem* ui = Find();
  if (!ui) return hits;
  ui->Walk();
  for (auto it = ui->_nodes.rbegin(); it != ui->_nodes.rend(); ++it)
    if (Hits(*it, screenPoint)) hits.push_back(it->graphic);
  return hits;
}

// A pointer with no entry in _pointers, such as a finger that has lifted, is over nothing.
bool UISystem::IsPointerOverUI(int pointerId) {
  UISystem* ui = Find();
  if (!ui) return false;
  auto it =
      std::find_if(ui->_pointers.begin(), ui->_pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
  if (it == ui->_pointers.end()) return false;
  // A held pointer is judged by its holder, not by its position: a press begun on a button and
  // dragged off it still counts as over UI, while a background handler's press does not, even
  // above a button.
  if (const Component* holder = it->holder.Get()) return !ui->IsBackground(holder);
  return ui->ClaimAt(it->position).overUI;
}

void UISystem::CollectDrawItems(std::vector<UIDrawItem>& out) {
  out.clear();
  UISystem* ui = Find();
  if (!ui) return;
  ui->Walk();
  ui->_tints.clear();
  // Tints are gathered once before the nodes are read. If two Selectables share a target graphic,
  // the one registered first decides, because TintFor stops at the first match.
  for (const Selectable* s : ui->_selectables)
    if (const Graphic* target = s->TargetGraphic()) ui->_tints.emplace_back(target, s->CurrentTint());
  for (const Node& node : ui->_nodes) {
    UIDrawItem& item = out.emplace_back();
    const Graphic& g = *node.graphic;
    item.graphic = &g;
    item.sortingOrder = node.sortingOrder;
    item.rect = node.frame.ScreenRect();
    // A mirrored element has a negative scale, but its size on screen is still positive: a y scale
    // of -2 gives 2 pixels per unit.
    item.pixelsPerUnit = Mathf::Abs(node.frame.scale.y);
    item.color = g.color.WithAlpha(g.AlphaUnder(node.group.alpha));
    item.tint = ui->TintFor(g);
    // Describe comes last, when the fields common to all graphics are already filled in, and
    // receives the whole item to complete.
    g.Describe(item);
  }
}

Color UISystem::TintFor(const Graphic& graphic) const {
  for (const auto& [target, tint] : _tints)
    if (target == &graphic) return tint;
  return Color::white();
}

// --- registration ----------------------------------------------------------------

void UISystem::AddCanvas(Canvas& canvas) {
  // Adding a canvas twice keeps its first position, which matters because this order breaks ties
  // between equal sorting orders in Walk.
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}
void UISystem::RemoveCanvas(Canvas& canvas) { std::erase(_canvases, &canvas); }

void UISystem::AddSelectable(Selectable& selectable) {
  if (std::find(_selectables.begin(), _selectables.end(), &selectable) == _selectables.end())
    _selectables.push_back(&selectable);
}
void UISystem::RemoveSelectable(Selectable& selectable) { std::erase(_selectables, &selectable); }

void UISystem::AddBackgroundHandler(Component& handler) {
  if (std::find(_backgrounds.begin(), _backgrounds.end(), &handler) == _backgrounds.end())
    _backgrounds.push_back(&handler);
}
void UISystem::RemoveBackgroundHandler(Component& handler) { std::erase(_backgrounds, &handler); }

bool UISystem::IsBackground(const Component* handler) const {
  return std::find(_backgrounds.begin(), _backgrounds.end(), handler) != _backgrounds.end();
}

// --- pointer routing -----------------------------------------------------------------

UISystem::Pointer& UISystem::PointerFor(int id) {
  // An id seen for the first time gets an entry, whatever the event type, so a mouse that has only
  // moved can already hover. The returned reference holds only until _pointers next grows or
  // shrinks.
  for (Pointer& p : _pointers)
    if (p.id == id) return p;
  Pointer& p = _pointers.emplace_back();
  p.id = id;
  return p;
}

void UISystem::RoutePointer(const PointerEvent& event) {
  Pointer& p = PointerFor(event.pointerId);
  p.position = event.position;
  Component* holder = p.holder.Get();
  switch (event.type) {
    case PointerEvent::Type::Down: {
      // A Down without an Up (a lost touch) ends the old press first.
      if (holder) Deliver(*holder, {PointerEvent::Type::Up, event.pointerId, event.position}, false);
      p.down = true;
      const Claim claim = ClaimAt(event.position);
      // The claim is made only here. A press that lands on nothing keeps an empty holder, so
      // dragging it onto a button later neither presses nor drags that button.
      p.holder.Reset(claim.handler);
      if (claim.handler) Deliver(*claim.handler, event, false);
      break;
    }
    case PointerEvent::Type::Move:
      if (p.down && holder) Deliver(*holder, event, false);
      break;
    case PointerEvent::Type::Up:
      // The release counts as over the handler only if a new press at this pixel would be claimed
      // by that same component. Something now covering the control therefore makes it false.
      if (holder) Deliver(*holder, event, ClaimAt(event.position).handler == holder);
      p.down = false;
      p.holder.Reset();
      // A finger that lifts is gone; the mouse stays where it is and still hovers.
      if (event.pointerId != MOUSE) std::erase_if(_pointers, [&](const Pointer& q) { return q.id == event.pointerId; });
      break;
  }
}

void UISystem::Deliver(Component& handler, const PointerEvent& event, bool releasedOver) {
  auto* h = dynamic_cast<PointerHandler*>(&handler);
  if (!h) return;
  // Handlers that feed input must hear the event while input is still being gathered. The others
  // wait in _pending, so their reactions run in BeforeUpdate.
  if (h->FeedsInput())
    Send(handler, event, releasedOver);
  else
    _pending.push_back({Ref<Component>(&handler), event, releasedOver});
}

void UISystem::Send(Component& handler, const PointerEvent& event, bool releasedOver) {
  auto* h = dynamic_cast<PointerHandler*>(&handler);
  // Queued events arrive later than they were routed, so the handler's state is checked again here
  // and an event for a disabled one is dropped.
  if (!h || !handler.isActiveAndEnabled()) return;
  switch (event.type) {
    case PointerEvent::Type::Down:
      h->OnPointerDown(event);
      break;
    case PointerEvent::Type::Move:
      h->OnPointerDrag(event);
      break;
    case PointerEvent::Type::Up:
      h->OnPointerUp(event, releasedOver);
      break;
  }
}

void UISystem::BeforeUpdate() {
  // Swapping first keeps the loop's list fixed: an event routed by a handler during delivery lands
  // in _pending and waits for the next BeforeUpdate. Both vectors also keep their capacity.
  _delivering.swap(_pending);
  for (const Pending& p : _delivering)
    if (Component* handler = p.handler.Get()) Send(*handler, p.event, p.releasedOver);
  _delivering.clear();
  // Hovering is worked out after the delivery, so it reflects controls that the handlers have just
  // moved, shown or disabled.
  RefreshPointerInside();
}

// A pointer is inside the Selectable it would press now; a held pointer only
// counts for the control that holds it, so dragging the view lights nothing up.
void UISystem::RefreshPointerInside() {
  for (Selectable* s : _selectables) s->_pointerInside = false;
  if (_selectables.empty()) return;
  for (const Pointer& p : _pointers) {
    if (p.id != MOUSE && !p.down) continue;
    Component* target = ClaimAt(p.position).handler;
    if (Component* holder = p.holder.Get(); holder && holder != target) continue;
    // The target may be null or a handler that is no Selectable; the cast gives null for both and
    // nothing lights up.
    if (auto* s = dynamic_cast<Selectable*>(target)) s->_pointerInside = true;
  }
}

// --- layout walk and hit tests ----------------------------------------------------------

void UISystem::Walk() {
  _nodes.clear();
  _sortedCanvases.clear();
  // Nested canvases are left out because Visit reaches their graphics through the root's
  // hierarchy; listing them here would add those graphics twice.
  for (Canvas* c : _canvases)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) _sortedCanvases.push_back(c);
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer each frame.
  for (size_t i = 1; i < _sortedCanvases.size(); ++i)
    for (size_t j = i; j > 0 && _sortedCanvases[j - 1]->sortingOrder > _sortedCanvases[j]->sortingOrder; --j)
      std::swap(_sortedCanvases[j - 1], _sortedCanvases[j]);
  for (const Canvas* c : _sortedCanvases) {
    const GameObject& root = c->gameObject();
    const Transform* parent = root.transform().parent();
    // The group state starts from the root's parent, since Visit applies the root's own
    // CanvasGroup itself. Starting at the root would apply that group twice.
    const CanvasGroup::State above = parent ? CanvasGroup::StateOf(parent->gameObject()) : CanvasGroup::State{};
    Visit(root, c->RootFrame(), above, c->sortingOrder);
  }
}

// The hot loop of every draw list and hit test: each object's components are
// looked at once, and the Transform (always there, never UI) is skipped.
void UISystem::Visit(const GameObject& object, const UIFrame& frame, CanvasGroup::State group, int sortingOrder) {
  // A CanvasGroup may come after the graphic in the component list, so this object's nodes are
  // added without a group and filled in from this index once all components are seen. It must
  // happen before the children add their nodes.
  const size_t first = _nodes.size();
  for (const auto& c : object.components()) {
    if (c.get() == &object.transform()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      if (g->isActiveAndEnabled()) _nodes.push_back({g, frame, {}, sortingOrder});
    } else if (const auto* cg = dynamic_cast<const CanvasGroup*>(c.get())) {
      group = cg->Apply(group);
    }
  }
  for (size_t i = first; i < _nodes.size(); ++i) _nodes[i].group = group;  // groups cover their own object's graphics
  for (const Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    // Skipping an inactive child skips its whole subtree, so deeper objects need no check of their
    // ancestors.
    if (!o.activeSelf() || o.destroyPending()) continue;
    const RectTransform* rt = nullptr;
    for (const auto& c : o.components())
      if (c.get() != child && (rt = dynamic_cast<const RectTransform*>(c.get()))) break;
    // A child without a RectTransform takes its parent's frame unchanged, so plain grouping
    // objects do not disturb the layout below them.
    Visit(o, rt ? rt->FrameIn(frame) : frame, group, sortingOrder);
  }
}

const UISystem::Node* UISystem::TopmostAt(Vector2 pixel) {
  Walk();
  for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it)
    if (Hits(*it, pixel)) return &*it;
  return nullptr;
}

// There are three kinds of result: a handler found through a graphic, a graphic with no handler
// above it, and no graphic at all. Only the last one asks the background handlers.
UISystem::Claim UISystem::ClaimAt(Vector2 pixel) {
  if (const Node* hit = TopmostAt(pixel)) {
    // The search starts at the hit graphic's own object, so a label inside a button leads up to
    // the button.
    for (const Transform* t = &hit->graphic->transform(); t; t = t->parent())
      for (const auto& c : t->gameObject().components())
        if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return {c.get(), !IsBackground(c.get())};
    // A graphic without a handler still swallows the press: a plain panel keeps it from the
    // background handlers behind.
    return {nullptr, true};
  }
  // Background handlers are asked from the latest registered to the earliest, and the first live
  // one that wants the pixel gets it.
  for (auto it = _backgrounds.rbegin(); it != _backgrounds.rend(); ++it)
    if (auto* h = dynamic_cast<PointerHandler*>(*it); h && (*it)->isActiveAndEnabled() && h->WantsUnclaimed(pixel))
      return {*it, false};
  return {};
}

}  // namespace hush
