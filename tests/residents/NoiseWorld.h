#pragma once
// NoiseWorld: a hub with a known total of noise sources, a record of every
// sound that starts, and makers for the noisy things of the music room.
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/kit/BreakableProp.h"
#include "residents/DrumsBroken.h"
#include "residents/RockSound.h"
#include "support/SimWorld.h"

namespace hush {

class NoiseWorld : public SimWorld {
 protected:
  struct Played {
    std::string object, clip;
    float time;
  };

  NoiseWorld() {
    end.SetActive(false);
    hub.gameOverTrigger = &end;
    hub.allNoiseSourcesCount = 100;
    _listener = engine.System<AudioSystem>().onSoundStarted.Add([this](const AudioSource& s, const AudioClip& c) {
      played.push_back({s.gameObject().name(), c.name(), Time::time()});
    });
  }
  ~NoiseWorld() override { engine.System<AudioSystem>().onSoundStarted.Remove(_listener); }

  // A looping emitter that plays from the start.
  AudioSource& Emitter(GameObject& object, float volume = 1) {
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = AudioClip::Create(object.name() + "_loop", 10.0f);
    source.loop = true;
    source.volume = volume;
    source.Play();
    return source;
  }

  // The music, marked as one noise source.
  RockSound& Music(const std::string& name = "Music") {
    GameObject& object = Make(name);
    Emitter(object, 0.4f);
    object.AddComponent<NoiseSource>();
    RockSound& rock = object.AddComponent<RockSound>();
    rock.gameController = &hub;
    return rock;
  }

  BreakableProp& Drum(RockSound& music, const std::string& name) {
    GameObject& piece = Make(name);
    piece.AddComponent<DrumsBroken>().rs = &music;
    return piece.AddComponent<BreakableProp>();
  }

  int Eliminated() const { return hub.eliminatedNoiseSourcesCount; }
  int PlayedOn(const std::string& object) const {
    int n = 0;
    for (const Played& p : played) n += p.object == object;
    return n;
  }

  int PlayedClip(const std::string& clip) const {
    int n = 0;
    for (const Played& p : played) n += p.clip == clip;
    return n;
  }
  // Active objects named `name` standing at `where` (copies made at run time).
  static int ActiveAt(const std::string& name, Vector3 where) {
    int n = 0;
    for (const auto& scene : Engine::Current().scenes())
      for (const auto& o : scene->objects())
        n += o->name() == name && o->activeInHierarchy() && !o->destroyPending() && o->transform().position() == where;
    return n;
  }

  std::vector<Played> played;
  GameObject& end = Make("GameOverZone");
  GameController& hub = Make<GameController>("Hub");

 private:
  int _listener = 0;
};

}  // namespace hush
