/*
 * Turns the camera's transform and lens fields into matrices, and uses them to project points,
 * cast picking rays and cull boxes. Nothing is cached here: each call reads the transform, the
 * fields and the Screen size again. Projection and culling go through the two matrices, while rays
 * are worked out directly from the same fields, so a change to one path must be matched in the
 * other.
 */
#include "platform/render/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Screen.h"

namespace hush {

Camera* Camera::main() {
  const auto& cameras = RenderRegistry::cameras();
  for (Camera* camera : cameras)
    if (camera->CompareTag("MainCamera")) return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { RenderSystem::Current().Register(*this); }
void Camera::OnDisable() {
  if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

// --- projection ----------------------------------------------------------------

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  const float halfWidth = orthographicSize * aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

// Built from the inverse rotation and the negated position rather than by
// inverting a general matrix: cheaper, and exact for axis-aligned views.
Matrix4x4 Camera::worldToCameraMatrix() const {
  const Quaternion inverse = transform().rotation().Inverse();
  return Matrix4x4::Rotate(inverse) * Matrix4x4::Translate(-transform().position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4::Point(view);
  // In perspective, a point level with the eye has w = 0; the tiny divisor keeps x and y finite,
  // though possibly huge.
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  // Maps -1..1 to 0..1: a clip.x / w of 0.5 gives 0.75. Behind a perspective camera w is negative
  // and flips x and y, so callers must check z too.
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const float ndcX = viewport.x * 2 - 1;
  const float ndcY = viewport.y * 2 - 1;
  const Quaternion rotation = transform().rotation();
  const Vector3 eye = transform().position();
  const float aspect = this->aspect();
  if (orthographic) {
    // Orthographic rays are parallel: the viewport point shifts the origin and leaves the
    // direction alone.
    const Vector3 local{ndcX * orthographicSize * aspect, ndcY * orthographicSize, nearClipPlane};
    return {eye + rotation * local, rotation * Vector3::forward()};
  }
  const float halfHeight = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // With a 60 degree view, halfHeight is about 0.577, so viewport y = 1 and a near plane of 0.1
  // give a local y of 0.0577. The direction comes from this vector too, so nearClipPlane must not
  // be zero.
  const Vector3 throughNear = Vector3{ndcX * halfHeight * aspect, ndcY * halfHeight, 1} * nearClipPlane;
  return {eye + rotation * throughNear, (rotation * throughNear).Normalized()};
}

// Screen keeps both sizes at one pixel or more.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector2 size = Screen::size();
  return ViewportPointToRay({screen.x / size.x, screen.y / size.y, 0});
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

// --- culling ---------------------------------------------------------------------

// The six planes come straight from the rows of projection * view (left,
// right, bottom, top, near, far); a box is outside when even its corner
// furthest along a plane's normal lies behind that plane.
bool Camera::IsVisible(const Bounds& box) const {
  const Matrix4x4 m = projectionMatrix() * worldToCameraMatrix();
  const Vector4 w = m.GetRow(3);
  const Vector4 planes[6] = {w + m.GetRow(0), w - m.GetRow(0), w + m.GetRow(1),
                             w - m.GetRow(1), w + m.GetRow(2), w - m.GetRow(2)};
  // The planes need no normalizing because only the sign of the distance is used.
  for (const Vector4& plane : planes) {
    const Vector3 normal = plane.xyz();
    // For normal (1, 0, 0) and a box spanning x -3..-1, this picks -1; with plane.w = 0.5 the sum
    // is -0.5, so the box is outside.
    const Vector3 furthest{normal.x >= 0 ? box.max().x : box.min().x, normal.y >= 0 ? box.max().y : box.min().y,
                           normal.z >= 0 ? box.max().z : box.min().z};
    if (Vector3::Dot(normal, furthest) + plane.w < 0) return false;
  }
  return true;
}

bool Camera::RendersLayer(int layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined.
  if (layer < 0 || layer > 31) return false;
  // A mask of 5 (binary 101) includes layers 0 and 2 but not 1.
  return (static_cast<uint32_t>(cullingMask) >> layer & 1u) != 0;
}

HUSH_REGISTER(Camera) {
  type.Base<Component>();
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClipPlane", &Camera::nearClipPlane);
  type.Field("farClipPlane", &Camera::farClipPlane);
  type.Field("cullingMask", &Camera::cullingMask);
  type.Field("depth", &Camera::depth);
  type.Field("clearColor", &Camera::clearColor);
  type.Field("orthographic", &Camera::orthographic);
  type.Field("orthographicSize", &Camera::orthographicSize);
}

}  // namespace hush
