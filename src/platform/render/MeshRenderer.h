#pragma once
// MeshRenderer: a greybox primitive the desktop renderer draws for its object,
// with one material per part. Headless code asks it whether the player could
// see it (isVisible) without any drawing: a live renderer inside the frustum of
// a live camera that renders its layer.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"

namespace hush {

class MeshRenderer : public Component {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- queries ---------------------------------------------------------------
  // The first material, made (white) if the list is empty, so game code can tint it.
  Material& material();
  // The shape's box in local units, centred on the object's origin.
  Bounds localBounds() const;
  // The world-space box around the shape under the object's transform.
  Bounds bounds() const;
  // Live, and inside the view of at least one live camera that renders the object's layer.
  bool isVisible() const;

  // --- scene-set fields --------------------------------------------------------
  MeshShape shape = MeshShape::Box;
  Vector3 size{1, 1, 1};  // full extent of the shape along each local axis
  std::vector<Material> materials;
  bool castShadows = true;
  // A model under assets/ ("models/dog.glb") drawn in metres at the object's
  // transform instead of the shape; the shape and size stay its bounds, and the
  // greybox drawn where the model cannot be.
  std::string model;
};

}  // namespace hush
