#include "fuel/ConfirmDialog.h"

#include <utility>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace hush {

void ConfirmDialog::Awake() {
  if (Button* yes = yesButton.Get()) _yesToken = yes->onClick.AddListener([this] { Close(true); });
  if (Button* no = noButton.Get()) _noToken = no->onClick.AddListener([this] { Close(false); });
  if (GameObject* panel = root.Get()) panel->SetActive(false);
}

// The buttons may outlive the dialog (another object); they must not call into it.
void ConfirmDialog::OnDestroy() {
  if (Button* yes = yesButton.Get()) yes->onClick.RemoveListener(_yesToken);
  if (Button* no = noButton.Get()) no->onClick.RemoveListener(_noToken);
}

// The title and message are not shown: the panel says what it has to say.
void ConfirmDialog::Ask(const std::string& /*title*/, const std::string& /*message*/, Answer callback) {
  _cb = std::move(callback);
  if (!_timeScaleAtOpen) _timeScaleAtOpen = Time::timeScale();
  if (GameObject* panel = root.Get()) panel->SetActive(true);
}

void ConfirmDialog::Close(bool ok) {
  if (GameObject* panel = root.Get()) panel->SetActive(false);
  if (_timeScaleAtOpen) Time::SetTimeScale(*std::exchange(_timeScaleAtOpen, std::nullopt));
  if (Answer callback = std::exchange(_cb, nullptr)) callback(ok);
}

bool ConfirmDialog::IsOpen() const {
  const GameObject* panel = root.Get();
  return panel && panel->activeSelf();
}

HUSH_REGISTER(ConfirmDialog) {
  type.Base<SceneScript>();
  type.Field("root", &ConfirmDialog::root);
  type.Field("yesButton", &ConfirmDialog::yesButton);
  type.Field("noButton", &ConfirmDialog::noButton);
  type.Op("Close", &ConfirmDialog::Close);
  type.Property("IsOpen", &ConfirmDialog::IsOpen);
}

}  // namespace hush
