#include "platform/kit/BreakableProp.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/kit/BrokenPieces.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace hush {
namespace {

constexpr float PIECE_MASS = 0.2f;
constexpr float PIECE_SPEED = 1.5f;  // m/s: enough to scatter the pieces on the floor

// What the pieces inherit from the whole prop: its extent and its colour.
struct Look {
  Bounds bounds;
  Color color = Color::white();
};

Look LookOf(const GameObject& prop) {
  Look look{{prop.transform().position(), {0.25f, 0.25f, 0.25f}}, Color::white()};
  bool first = true;
  for (MeshRenderer* renderer : prop.GetComponentsInChildren<MeshRenderer>(true)) {
    if (first) {
      look.bounds = renderer->bounds();
      look.color = renderer->material().color;
      first = false;
    } else {
      look.bounds.Encapsulate(renderer->bounds());
    }
  }
  return look;
}

// Corners of the prop's box, cycled: neighbouring pieces start apart.
Vector3 CornerDirection(int i) { return {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f}; }

}  // namespace

void BreakableProp::FixedUpdate() {
  if (_broken || breakOnImpactSpeed <= 0) return;
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  const Vector3 velocity = body->velocity();
  if (_hasLastVelocity && (velocity - _lastVelocity).Magnitude() >= breakOnImpactSpeed) {
    Break();
    return;
  }
  _lastVelocity = velocity;
  _hasLastVelocity = true;
}

void BreakableProp::Damage(float /*amount*/) {
  Break();
  if (afterDamageBreak) afterDamageBreak(*this);
}

void BreakableProp::Break() {
  if (_broken) return;
  SpawnPieces();
  HideWhole();
  if (AudioSource* sound = breakSound.Get()) sound->Play();
  _broken = true;
  TellListeners();
}

// A snapshot first: a listener may add or remove components.
void BreakableProp::TellListeners() {
  std::vector<Ref<Component>> listeners;
  for (Component* c : gameObject().GetComponents<Component>())
    if (dynamic_cast<BreakListener*>(c)) listeners.emplace_back(c);
  for (const Ref<Component>& c : listeners)
    if (auto* listener = dynamic_cast<BreakListener*>(c.Get())) listener->Broke();
}

void BreakableProp::HideWhole() {
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) renderer->SetEnabled(false);
  for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
  // Without its colliders a falling body would drop through the floor.
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
}

void BreakableProp::SpawnPieces() {
  const Look look = LookOf(gameObject());
  const int count = pieceCount > 0 ? pieceCount : 0;
  if (count == 0) return;

  GameObject& heap = GameObject::Create(gameObject().name() + " pieces");
  heap.transform().SetPosition(transform().position());
  heap.AddComponent<BrokenPieces>().lifetime = piecesLifetime;
  _pieces.Reset(&heap);

  // The prop's box split into eight cells; a piece fills most of one, so
  // pieces start apart. More than eight stack in layers above the first.
  const Vector3 pieceSize = Vector3::Max(look.bounds.extents * 0.9f, {0.02f, 0.02f, 0.02f});
  for (int i = 0; i < count; ++i) {
    const Vector3 corner = CornerDirection(i);
    const int layer = i / 8;  // whole layers of eight
    GameObject& piece = GameObject::Create("Piece" + std::to_string(i), &heap.transform());
    piece.transform().SetPosition(look.bounds.center + Vector3::Scale(corner, look.bounds.extents * 0.5f) +
                                  Vector3::up() * (static_cast<float>(layer) * look.bounds.size().y));

    MeshRenderer& renderer = piece.AddComponent<MeshRenderer>();
    renderer.shape = MeshShape::Box;
    renderer.size = pieceSize;
    renderer.material().color = look.color;
    piece.AddComponent<BoxCollider>().size = pieceSize;
    Rigidbody& body = piece.AddComponent<Rigidbody>();
    body.mass = PIECE_MASS;
    body.AddForce((corner + Vector3::up()).Normalized() * PIECE_SPEED * PIECE_MASS, ForceMode::Impulse);
  }
}

HUSH_REGISTER(BreakableProp) {
  type.Base<SceneScript>();
  type.Field("pieceCount", &BreakableProp::pieceCount);
  type.Field("piecesLifetime", &BreakableProp::piecesLifetime);
  type.Field("breakSound", &BreakableProp::breakSound);
  type.Field("breakOnImpactSpeed", &BreakableProp::breakOnImpactSpeed);
  type.Property("isBroken", &BreakableProp::isBroken);
  type.Op("Damage", &BreakableProp::Damage);
  type.Op("Break", &BreakableProp::Break);
}

}  // namespace hush
