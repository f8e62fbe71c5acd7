/*
 * Keeps the carried key's flag, its two icons and its two sounds in step. TakeKey sets the static
 * keyHave, and Unlock leaves it set, so both locks can be opened with the one key. An unset icon,
 * source or clip is skipped and the rest of the call still runs.
 */
#include "weapons/KeyManager.h"

#include "doors/DoorLinks.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {
namespace {

void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

void KeyManager::TakeKey() {
  Show(sprite1, true);
  Show(sprite2, true);
  keyHave = true;
  Play(keyTake);
}

void KeyManager::Unlock(int num) {
  if (num == 0) Show(sprite1, false);
  if (num == 1) Show(sprite2, false);
  Play(unlock);
}

void KeyManager::Play(const std::shared_ptr<AudioClip>& clip) const {
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
}

HUSH_REGISTER(KeyManager) {
  type.Base<SceneScript>();
  type.Field("sprite1", &KeyManager::sprite1);
  type.Field("sprite2", &KeyManager::sprite2);
  type.Field("source", &KeyManager::source);
  type.Field("keyTake", &KeyManager::keyTake);
  type.Field("unlock", &KeyManager::unlock);
  type.Op("TakeKey", &KeyManager::TakeKey);
  type.Op("Unlock", &KeyManager::Unlock);
}

// keyHave is static, so a new component would not clear it; this reset does.
HUSH_STATIC_RESET(KeyManager) { KeyManager::keyHave = false; }

}  // namespace hush
