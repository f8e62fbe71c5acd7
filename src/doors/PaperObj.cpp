/*
 * Lets a paper be used: the first use sends one analytics event, and each use hands the paper's id
 * and collider to the hub's Paper, which opens the view.
 */
#include "doors/PaperObj.h"

#include "core/GameController.h"
#include "doors/Paper.h"
#include "platform/engine/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Analytics.h"

namespace hush {

void PaperObj::Awake() { col.Reset(GetComponent<BoxCollider>()); }

void PaperObj::OpenPaper() {
  if (!read) {
    read = true;
    Analytics::CustomEvent(EVENT);
  }
  GameController* hub = GameController::Instance.Get();
  // Without a hub or a Paper nothing opens, though the paper already counts as read.
  if (Paper* paper = hub ? hub->paper.Get() : nullptr) paper->PaperOpen(id, col.Get());
}

HUSH_REGISTER(PaperObj) {
  type.Base<UsableItem>();
  type.Field("id", &PaperObj::id);
  type.Property("read", &PaperObj::wasRead);
  type.Op("OpenPaper", &PaperObj::OpenPaper);
}

}  // namespace hush
