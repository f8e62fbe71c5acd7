#pragma once
// PhotoObj: a photo the player can look at full screen. The first look at the
// killer's photo is followed by a door sound somewhere in the building, and
// putting that photo down lets the killer appear.
#include <memory>

#include "core/UsableItem.h"

namespace hush {

class AudioClip;
class AudioSource;
class BoxCollider;

class PhotoObj : public UsableItem {
 public:
  static constexpr const char* EVENT = "Open Killer Photo";

  // Game-wide: the photo shown last (the view's close button belongs to any photo).
  static inline Ref<PhotoObj> obj;

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  void Use() override { OpenPhoto(); }
  void OpenPhoto();
  void ClosePhoto();

  // --- queries -----------------------------------------------------------------
  bool wasRead() const { return read; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> rustle;
  std::shared_ptr<AudioClip> door;
  Ref<GameObject> photoPanel;
  Ref<GameObject> photo;
  Ref<GameObject> killer;  // optional

 private:
  Routine Door();

  Ref<BoxCollider> col;
  bool read = false;
};

}  // namespace hush
