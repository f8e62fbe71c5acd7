#pragma once
// DesktopApp: the windowed game. It opens the window, makes the engine with
// the OpenAL sound device, loads the start scene through the scene files,
// and runs the frame loop with real time: device input in, Frame(dt), the 3D
// view, the UI model and the pause menu out, paced by vsync or a 60 Hz cap.
// Losing focus pauses the game and shows the menu; Esc does the same.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/AdPage.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/GameSettings.h"
#include "app/desktop/PauseMenu.h"
#include "app/desktop/PauseState.h"
#include "app/desktop/TouchControls.h"
#include "platform/engine/Event.h"
#include "platform/ui/UIDrawItem.h"

union SDL_Event;

namespace hush {

class DesktopWindow;
class DeviceInput;
class Engine;
class Scene;
class FramePacer;
class ImGuiLayer;
class RenderTarget;
class SceneRenderer;
class ScriptPlayer;
class UiPainter;

class DesktopApp {
 public:
  static constexpr int EXIT_OK = 0;
  static constexpr int EXIT_FAILED = 1;
  static constexpr int EXIT_BAD_INPUT = 2;
  static constexpr float MAX_FRAME_SECONDS = 0.25f;  // a stall (a drag of the window) is not a leap in game time

  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // SDL's video must be up. Returns the exit status.
  int Run();

 private:
  bool Start();
  void ChooseScene();
  bool OpenWindow();
  bool MakeEngineAndDrawing();
  bool LoadScript();
  bool LoadStartScene();
  void OnSceneReady();
  void Loop();
  bool Tick();
  void PollEvents();
  bool HandleAppKey(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void UpdateScreenSize();
  void Draw();
  void DrawMenu();
  void DrawAdPage();
  void OpenPauseMenu();
  void ClosePauseMenu();
  void QuitToMenu();
  void SyncMouseCapture();
  void FollowWeaponWheel();
  bool automated() const { return _options.benchFrames > 0 || _options.screenshotAt.has_value(); }
  bool TakeScreenshotIfDue();
  void ReportBench() const;

  DesktopOptions _options;
  std::string _scene;
  std::vector<std::string> _buildList;
  // Declared in the order they are made; the window outlives everything that draws into it.
  std::unique_ptr<DesktopWindow> _window;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<ImGuiLayer> _imgui;
  std::unique_ptr<SceneRenderer> _renderer;
  std::unique_ptr<RenderTarget> _target;  // the 3D view at the chosen quality and anti-aliasing
  std::unique_ptr<UiPainter> _painter;
  GameSettings _applied;  // what the game runs with (the HUD scale is read every frame)
  std::unique_ptr<DeviceInput> _input;
  std::unique_ptr<ScriptPlayer> _script;
  std::unique_ptr<FramePacer> _pacer;
  TouchControls _touch;
  PauseMenu _menu;
  AdPage _adPage;
  bool _adShowing = false;  // the advertisement page covers the game
  PauseState _adPause;      // and stops it, as a phone does behind an advertisement
  bool _wheelOpen = false, _lookBeforeWheel = false;
  PauseState _pause;
  std::vector<UIDrawItem> _uiItems;
  Subscription<Scene&> _onSceneLoaded;
  bool _quit = false;
  std::chrono::steady_clock::time_point _lastFrame, _benchStart;
  int _exitStatus = EXIT_OK;
  int _framesDrawn = 0;
  double _benchSeconds = 0, _firstFrameSeconds = 0, _slowestFrame = 0;
  std::vector<double> _frameTimes;
};

}  // namespace hush
