#pragma once
// CluesWorld: a hub with the code panel, the papers' view and `PAPERS`
// paper objects (each with its picture), plus a recorder of every clip that
// starts, so tests hear what the keypad, the papers and the telephones play.
#include <memory>
#include <string>
#include <vector>

#include "doors/CodePanel.h"
#include "doors/DoorsWorld.h"
#include "doors/Paper.h"
#include "doors/PaperObj.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Event.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"

namespace hush {

class CluesWorld : public DoorsWorld {
 protected:
  static constexpr int PAPERS = 3;

  CluesWorld() {
    _sounds = Subscription<const AudioSource&, const AudioClip&>(
        engine.System<AudioSystem>().onSoundStarted,
        [this](const AudioSource&, const AudioClip& clip) { sounds.push_back(clip.name()); });
  }

  static std::shared_ptr<AudioClip> Clip(const std::string& name) { return AudioClip::Create(name, 0.2f); }

  // The keypad, the view and the papers, as a scene file would hold them; Start runs on the first step.
  void BuildClues(int paperObjects = PAPERS) {
    if (!hub) hub = &MakeHub();
    door = MakeDoor("CodeDoor", {0, 0, 5});
    GameObject& keypad = Make("Keypad", {0, 1, 4});
    keypad.AddComponent<AudioSource>().playOnAwake = false;
    bc = &keypad.AddComponent<BoxCollider>();
    panel = &keypad.AddComponent<CodePanel>();
    panel->door = door.door;
    panel->codePanel = &Make("KeypadView");
    panel->codePanel->SetActive(false);
    for (int i = 0; i < 4; ++i) panel->numberScreen.emplace_back(&Make<Text>("Place" + std::to_string(i)));
    panel->click = Clip("click");
    panel->error = Clip("error");
    panel->success = Clip("success");
    GameObject& view = Make("PaperView");
    view.AddComponent<AudioSource>().playOnAwake = false;
    paper = &view.AddComponent<Paper>();
    paper->rustle = Clip("rustle");
    paper->paperPanel = &Make("PaperPanel");
    paper->paperText = &Make("PaperText");
    codeText = &paper->paperText->AddComponent<Text>();
    for (int i = 0; i < PAPERS; ++i) paper->papers.emplace_back(&Make("Picture" + std::to_string(i)));
    for (int i = 0; i < paperObjects; ++i) {
      GameObject& sheet = Make("Sheet" + std::to_string(i), {static_cast<float>(i), 0, -3});
      sheet.AddComponent<BoxCollider>();
      sheets.push_back(&sheet.AddComponent<PaperObj>());
    }
    hub->codePanel = panel;
    hub->paper = paper;
    Step();
  }

  // Takes the clue objects down, as leaving the scene does; the prefs stay.
  void TearDownClues() {
    for (GameObject* o : {&panel->gameObject(), &paper->gameObject(), &hub->gameObject()}) Destroy(*o);
    for (PaperObj* sheet : sheets) Destroy(sheet->gameObject());
    sheets.clear();
    hub = nullptr;
    Step();
  }

  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const PaperObj* sheet : sheets) ids.push_back(sheet->id);
    return ids;
  }
  void Type(const std::string& digits) {
    for (char c : digits) panel->Number(std::string(1, c));
  }
  std::string Screen() const {
    std::string shown;
    for (const Ref<Text>& place : panel->numberScreen) shown += place->text.empty() ? "_" : place->text;
    return shown;
  }
  int Heard(const std::string& clip) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }
  static PrefStore& Prefs() { return PrefStore::Instance(); }

  GameController* hub = nullptr;
  Hinged door;
  CodePanel* panel = nullptr;
  BoxCollider* bc = nullptr;
  Paper* paper = nullptr;
  Text* codeText = nullptr;
  std::vector<PaperObj*> sheets;
  std::vector<std::string> sounds;

 private:
  Subscription<const AudioSource&, const AudioClip&> _sounds;
};

}  // namespace hush
