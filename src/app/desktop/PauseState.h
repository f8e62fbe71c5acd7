#pragma once
// PauseState: stops and restarts the game for the pause menu. Pausing sets
// the engine's "paused" time scale and pauses the sound; resuming puts back
// the time scale and sound state from before, whatever they were (a game
// over that had already stopped time stays stopped).
namespace hush {

class PauseState {
 public:
  void Pause();
  void Resume();
  bool paused() const { return _paused; }

 private:
  bool _paused = false;
  float _previousScale = 1;
  bool _previousSoundPause = false;
};

}  // namespace hush
