#pragma once
// Paper: the clue papers' one view (reached as GameController::Instance->paper).
// Before the first frame it gives every PaperObj of the scene its picture and
// the code panel its code: drawn once per device and stored, restored on every
// later start, so the same physical paper always shows the same code. Paper 0
// is the one that carries the code.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class AudioClip;
class AudioSource;
class Collider;
class PaperObj;

class Paper : public SceneScript {
 public:
  static constexpr const char* SESSION_KEY = "CreateSession";
  static constexpr const char* CODE_KEY = "DoorCode";
  static constexpr const char* ID_KEY = "PaperID";

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void Start() override;

  // --- operations --------------------------------------------------------------
  // Shows paper `id`'s picture (and the code on paper 0); `col` stays off meanwhile.
  void PaperOpen(int id, Collider* col);
  void PaperClose();

  // --- queries -----------------------------------------------------------------
  // Four decimal digits, or empty: what a stored code must be to be trusted.
  static std::string ValidCode(const std::string& stored);
  // A drawn code as the door expects it: four digits with leading zeros (42 is "0042").
  static std::string FormatCode(int drawn);

  // --- scene-set fields ----------------------------------------------------------
  std::shared_ptr<AudioClip> rustle;
  Ref<GameObject> paperPanel;
  std::vector<Ref<GameObject>> papers;  // entry i is paper i's picture
  Ref<GameObject> paperText;            // carries the code; shown on paper 0 only

 private:
  bool Restore(const std::vector<PaperObj*>& objects);
  void DrawArrangement(const std::vector<PaperObj*>& objects);
  void Show(const std::string& code);
  void Rustle();

  std::vector<int> IDs;
  Ref<AudioSource> source;
  Ref<Collider> curCol;
};

}  // namespace hush
