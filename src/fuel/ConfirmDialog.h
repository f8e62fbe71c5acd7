#pragma once
// ConfirmDialog: a yes/no panel (the fuel HUD's "no advertisement could be
// shown"). Its content is fixed in the scene; Ask shows it and keeps the
// answer's handler, either button closes it and answers. Closing puts back the
// time scale that was in force when it opened, so a dialog closed over the
// pause menu or an end screen does not restart the world.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class Button;

class ConfirmDialog : public SceneScript {
 public:
  using Answer = std::function<void(bool ok)>;

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override;

  // --- operations --------------------------------------------------------------
  void Ask(const std::string& title, const std::string& message, Answer callback);
  void Close(bool ok);

  // --- queries -------------------------------------------------------------------
  bool IsOpen() const;

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> root;
  Ref<Button> yesButton;
  Ref<Button> noButton;

 private:
  Answer _cb;
  std::optional<float> _timeScaleAtOpen;
  int _yesToken = 0;
  int _noToken = 0;
};

}  // namespace hush
