/*
 * Replaces the camera's whole culling mask as the player crosses a trigger volume; the side of the
 * exit decides which mask stays.
 */
#include "doors/LayersSwitcher.h"

#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace hush {

void LayersSwitcher::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (Camera* camera = cam.Get()) camera->cullingMask = back;
}

void LayersSwitcher::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player")) return;
  // With the volume at x 5, leaving at 5 or 6 returns here; leaving at 4 goes on to labyr.
  if (other.transform().position().x >= transform().position().x) return;
  if (Camera* camera = cam.Get()) camera->cullingMask = labyr;
}

HUSH_REGISTER(LayersSwitcher) {
  type.Base<SceneScript>();
  type.Field("cam", &LayersSwitcher::cam);
  type.Field("labyr", &LayersSwitcher::labyr);
  type.Field("back", &LayersSwitcher::back);
}

}  // namespace hush
