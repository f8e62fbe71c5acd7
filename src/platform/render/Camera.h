#pragma once
// Camera: a point of view the desktop renderer draws from, and the maths that
// game code needs without a window: projecting points to the viewport, rays
// through the screen for picking, and whether a box is inside the view.
// Looks down its local +Z (left-handed), projecting into GL clip space; its
// aspect follows the Screen, which the desktop front-end keeps at the window size.
#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Ray.h"

namespace hush {

class Camera : public Component {
 public:
  // The first live camera on an object tagged "MainCamera", else the first
  // live camera (both in scene order); null when none is live.
  static Camera* main();

  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- projection --------------------------------------------------------------
  Matrix4x4 projectionMatrix() const;
  // World to view space: the inverse of the camera's position and rotation (scale ignored).
  Matrix4x4 worldToCameraMatrix() const;
  // Viewport x, y in 0..1 from the bottom-left corner; z is the depth in world
  // units in front of the camera (negative behind it).
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // From the near plane through the viewport point (x, y in 0..1; z ignored).
  Ray ViewportPointToRay(Vector3 viewport) const;
  // Pixels from the bottom-left corner of the Screen (x, y; z ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  // Width over height of the Screen the camera draws to.
  float aspect() const;

  // --- culling ---------------------------------------------------------------
  // True when the box reaches inside all six planes of the view volume.
  bool IsVisible(const Bounds& box) const;
  // True when the culling mask includes the layer (0..31).
  bool RendersLayer(int layer) const;

  // --- scene-set fields --------------------------------------------------------
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 1000;
  int cullingMask = ~0;  // one bit per layer: everything
  float depth = 0;       // higher draws later (on top)
  Color clearColor{0.05f, 0.06f, 0.1f, 1};
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
};

}  // namespace hush
