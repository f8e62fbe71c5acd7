/*
 * Stores only local values and derives world poses on demand by walking up the parents, so a
 * parent's move needs no update below it. World setters convert into the parent's space and end in
 * the local setters, whose Touch bumps the counters and lists the transform in the shared journal.
 * SetParent relinks both sides and can rewrite the local values to hold the world pose.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/GameObject.h"

namespace hush {

Transform::~Transform() {
  // The slot is emptied, not erased, so the indices other transforms hold stay right.
  if (_journalSlot >= 0) _journal[_journalSlot] = nullptr;
}

// Slots are reset too; with an old slot kept, Touch would not list that transform again.
void Transform::ClearJournal() {
  for (Transform* t : _journal)
    if (t) t->_journalSlot = -1;
  _journal.clear();
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

// A per-axis product that ignores rotation, so it is approximate for a turned child of an unevenly
// scaled parent.
Vector3 Transform::lossyScale() const {
  return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) { SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q); }

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  return _parent ? _parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = _localRotation * Vector3::Scale(_localScale, local) + _localPosition;
  return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, ancestors first: with no parent or rotation, position 1
// and scale 2, 7 gives (7 - 1) / 2 = 3. An axis scaled to 0 has no inverse and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
  Vector3 unrotated = _localRotation.Inverse() * (p - _localPosition);
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
          safeDiv(unrotated.z, _localScale.z)};
}

void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 dir = worldTarget - position();
  if (dir.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, up));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing descendants keeps the tree free of cycles, which would make the parent walks endless.
  if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before relinking, as these values depend on the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject().activeInHierarchy();
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  ++_hierarchyVersion;
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3{1, 1, 1};
    // World scale 2 under parent scale 4 becomes 0.5; a zero parent axis leaves the world value.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
    SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)});
  }
  // Needed even when the local values stay, because the new parent can change the world pose.
  Touch();
  gameObject().OnHierarchyActiveMaybeChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? _children[index] : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  std::stringstream parts(path);
  std::string name;
  // An empty path returns this transform; among children of equal name only the first is followed.
  while (std::getline(parts, name, '/')) {
    auto it = std::find_if(current->_children.begin(), current->_children.end(),
                           [&](Transform* c) { return c->name() == name; });
    if (it == current->_children.end()) return nullptr;
    current = *it;
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace hush
