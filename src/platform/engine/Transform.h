#pragma once
// Transform: position, rotation and scale of a GameObject relative to its
// parent, with world-space accessors. Every GameObject has exactly one.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

class Transform final : public Component {
 public:
  ~Transform() override;

  // --- local space ---------------------------------------------------------
  Vector3 localPosition() const { return _localPosition; }
  Quaternion localRotation() const { return _localRotation; }
  Vector3 localScale() const { return _localScale; }
  Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
  }
  void SetLocalRotation(Quaternion q) {
    _localRotation = q;
    Touch();
  }
  void SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
  }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  // --- world space -----------------------------------------------------------
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Matrix4x4 localToWorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(Vector3 eulerDegrees);  // about the object's own axes
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());
  void LookAt(const Transform& target) { LookAt(target.position()); }

  // --- hierarchy -------------------------------------------------------------
  Transform* parent() const { return _parent; }
  Transform& root();
  // Keeps the world pose by default, as an editor drag would.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  // Finds a descendant by a slash-separated path of names ("Door/Leaf").
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Grows on every change of this transform (not of its parents).
  uint32_t version() const { return _version; }
  // Grows on every change of any transform: caches (physics poses) skip a scan when nothing moved.
  static uint64_t changeCount() { return _changeCount; }
  // Grows whenever any transform changes parent: caches of "the nearest X above me" check it.
  static uint64_t hierarchyVersion() { return _hierarchyVersion; }
  // The transforms that changed (moved, turned, scaled, reparented) since the
  // journal was last cleared, each once. Their children moved with them but
  // are not listed. The physics sync reads it so it looks only at what moved;
  // a destroyed transform leaves an empty slot.
  static const std::vector<Transform*>& journal() { return _journal; }
  static void ClearJournal();

 private:
  void Touch() {
    ++_version;
    ++_changeCount;
    if (_journalSlot < 0) {
      _journalSlot = static_cast<int>(_journal.size());
      _journal.push_back(this);
    }
  }
  static inline uint64_t _changeCount = 0;
  static inline std::vector<Transform*> _journal;
  static inline uint64_t _hierarchyVersion = 0;

  Vector3 _localPosition{};
  Quaternion _localRotation = Quaternion::Identity();
  Vector3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  uint32_t _version = 0;
  int _journalSlot = -1;  // where it stands in the journal, or -1
};

}  // namespace hush
