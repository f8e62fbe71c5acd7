// DesktopApp: sections — start-up · the frame loop · drawing · pausing ·
// screenshots and benchmarks.
#include "app/desktop/DesktopApp.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numeric>

#include "ads/AdsDelayHost.h"
#include "app/common/BuildList.h"
#include "app/desktop/CaptionOverlay.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/DeviceInput.h"
#include "app/desktop/FramePacer.h"
#include "app/desktop/ImGuiLayer.h"
#include "app/desktop/MainLoop.h"
#include "app/desktop/RenderTarget.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/ScriptPlayer.h"
#include "app/desktop/UiPainter.h"
#include "platform/ads/VantorSimulator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/SceneFile.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Random.h"
#include "platform/ui/ModalView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UISystem.h"
#include "shell/SceneLoader.h"
#include "weapons/circle.h"

namespace hush {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : _options(std::move(options)) {}

DesktopApp::~DesktopApp() {
  _onSceneLoaded.Reset();
  _script.reset();
  _input.reset();
  _painter.reset();
  _target.reset();
  _renderer.reset();
  _imgui.reset();
  _engine.reset();  // before the window: the sound device and every object go first
}

int DesktopApp::Run() {
  if (!Start()) return _exitStatus;
  Loop();
  PrefStore::Instance().SaveIfDirty();
  if (_options.benchFrames > 0) ReportBench();
  return _exitStatus;
}

// --- start-up --------------------------------------------------------------------------

bool DesktopApp::Start() {
  if (_options.seed) Random::Seed(*_options.seed);
  if (!_options.dataDir.empty()) PrefStore::SetDataFolder(_options.dataDir);
  ChooseScene();
  if (!OpenWindow() || !MakeEngineAndDrawing()) {
    _exitStatus = EXIT_FAILED;
    return false;
  }
  if (!LoadScript() || !LoadStartScene()) {
    _exitStatus = EXIT_BAD_INPUT;
    return false;
  }
  return true;
}

bool DesktopApp::OpenWindow() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is a finger, not also a mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no pads is fine
  DesktopWindow::Settings settings;
  settings.width = _options.width;
  settings.height = _options.height;
  settings.fullscreen = _options.fullscreen;
  settings.vsync = _options.benchFrames == 0;  // a benchmark measures the frame, not the display
  std::string error;
  _window = DesktopWindow::Open(settings, error);
  if (!_window) {
    Log::Error(error);
    return false;
  }
  Log::Info("hush: OpenGL " + _window->glDescription());
  _pacer = std::make_unique<FramePacer>(_window->vsync());
  return true;
}

bool DesktopApp::MakeEngineAndDrawing() {
  _engine = std::make_unique<Engine>();
  _engine->System<AudioSystem>().SetBackend(OpenALAudioBackend::Open());
  // Nobody clicks the advertisement's close button in a run driven by a
  // script, a screenshot or a benchmark, so there the page closes itself.
  VantorSimulator& ads = _engine->System<VantorSimulator>();
  ads.SetFaults(_options.adsFaults);
  ads.SetViewer(!automated() && _options.script.empty());
  _imgui = std::make_unique<ImGuiLayer>(*_window);
  _renderer = std::make_unique<SceneRenderer>();
  _target = std::make_unique<RenderTarget>();
  std::string error;
  if (!_renderer->Init(error)) {
    Log::Error("the renderer's shaders do not build: " + error);
    return false;
  }
  _painter = std::make_unique<UiPainter>(_imgui->fonts(), &_renderer->textures());
  _input = std::make_unique<DeviceInput>();
  _input->SetBindings(KeyBindings::Load(PrefStore::Instance()));
  _input->SetMouseMode(_options.touch ? DeviceInput::MouseMode::Pointer : DeviceInput::MouseMode::Look);
  UpdateScreenSize();
  return true;
}

bool DesktopApp::LoadScript() {
  if (_options.script.empty()) return true;
  _script = std::make_unique<ScriptPlayer>(std::cout);
  std::string error;
  if (_script->Load(_options.script, error)) return true;
  Log::Error(error);
  return false;
}

void DesktopApp::ChooseScene() {
  _scene = _options.scene.empty() ? BuildList::DefaultStartScene(Assets::Root() / "scenes") : _options.scene;
  // A scene path missing from the working folder is looked up in the content.
  std::error_code ec;
  if (!_options.scene.empty() && !fs::exists(_scene, ec) && fs::exists(Assets::Resolve(_scene), ec))
    _scene = Assets::Resolve(_scene).string();
  // A scene under some assets/scenes/ takes its sounds, textures and fonts from that assets folder.
  // Made absolute first: "scenes/x.json" run from inside assets/ has an empty grandparent.
  const fs::path sceneFolder = fs::absolute(_scene, ec).parent_path();
  if (!ec && sceneFolder.filename() == "scenes" && _options.assets.empty() && !std::getenv("HUSH_ASSETS"))
    Assets::SetRootOverride(sceneFolder.parent_path());
}

bool DesktopApp::LoadStartScene() {
  _buildList = BuildList::For(Assets::Root() / "scenes", _scene);
  SceneManager& scenes = _engine->sceneManager();
  scenes.SetBuildList(_buildList);
  SceneFile::InstallLoader();
  AdsDelayHost::Boot();                                    // the main-thread mailbox exists before any scene
  if (!scenes.LoadSceneImmediately(_scene)) return false;  // the loader said why
  _onSceneLoaded = Subscription<Scene&>(scenes.sceneLoaded, [this](Scene&) { OnSceneReady(); });
  OnSceneReady();
  if (!_options.menu.empty()) {
    OpenPauseMenu();
    if (_options.menu == "settings") _menu.ShowSettings();
    if (_options.menu == "controls") _menu.ShowControls();
  }
  return true;
}

// Every scene gets the on-screen controls (unless it has its own) and the saved settings.
void DesktopApp::OnSceneReady() {
  _touch.Attach();
  _applied = GameSettings::Load(PrefStore::Instance(), FindObjectOfType<PlayerCamera>());
  _applied.Apply(*_engine);
}

// --- the frame loop ------------------------------------------------------------------------

void DesktopApp::Loop() {
  _lastFrame = _benchStart = Clock::now();
  MainLoop::Run([this] { return Tick(); });
}

// One frame: events, the engine, drawing and pacing. False once the game should end.
bool DesktopApp::Tick() {
  const Clock::time_point frameStart = Clock::now();
  PollEvents();
  if (_quit) return false;
  const float dt = std::clamp(static_cast<float>(std::chrono::duration<double>(frameStart - _lastFrame).count()), 0.0f,
                              MAX_FRAME_SECONDS);
  _lastFrame = frameStart;
  if (!_pause.paused()) _input->Update(dt);
  _engine->Frame(dt);
  if (_script) _script->RunDueSteps();
  if (Application::quitRequested()) _quit = true;  // a menu's Quit button
  _touch.Refresh(_pause.paused());
  FollowWeaponWheel();
  SyncMouseCapture();
  Draw();
  const bool shot = TakeScreenshotIfDue();
  _window->Swap();
  ++_framesDrawn;
  if (_options.benchFrames > 0) {
    const double spent = SecondsSince(frameStart);
    if (_framesDrawn == 1)
      _firstFrameSeconds = spent;
    else
      _frameTimes.push_back(spent);
    if (_framesDrawn >= _options.benchFrames) {
      _benchSeconds = SecondsSince(_benchStart);
      _quit = true;
    }
    return !_quit;
  }
  if (shot)
    _quit = true;
  else if (MainLoop::PacesItself())
    _pacer->EndFrame();
  return !_quit;
}

void DesktopApp::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      _quit = true;
      continue;
    }
    // A remapping row waiting for a key or button takes the next one, Esc included.
    if (_menu.isOpen() && _menu.controls().Capture(event)) continue;
    const bool menuTook = _imgui->Handle(event);
    if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event);
      continue;
    }
    if (HandleAppKey(event)) continue;
    // The controller's B goes one page back (and out), Start closes the menu.
    if (_pause.paused() && _menu.isOpen() && event.type == SDL_CONTROLLERBUTTONDOWN) {
      const auto button = event.cbutton.button;
      if ((button == SDL_CONTROLLER_BUTTON_B && !_menu.Back()) || button == SDL_CONTROLLER_BUTTON_START)
        ClosePauseMenu();
      continue;
    }
    if (_pause.paused() || menuTook || _adShowing) continue;
    _input->Handle(event);
  }
  if (_input->TakePauseRequest() && !_pause.paused()) OpenPauseMenu();
}

// Keys of the window rather than of the game: the pause menu, fullscreen, the mouse's mode.
bool DesktopApp::HandleAppKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) {
    _window->ToggleFullscreen();
    return true;
  }
  if (_pause.paused()) {
    if (key == SDLK_ESCAPE && !_menu.Back()) ClosePauseMenu();
    return key == SDLK_ESCAPE;
  }
  if (key == SDLK_TAB) {
    const bool look = _input->mouseMode() == DeviceInput::MouseMode::Look;
    _input->SetMouseMode(look ? DeviceInput::MouseMode::Pointer : DeviceInput::MouseMode::Look);
    return true;
  }
  return false;
}

void DesktopApp::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      UpdateScreenSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A run driven by a script or a benchmark plays on whatever the window manager does.
      if (!automated() && !_pause.paused() && !_adShowing) OpenPauseMenu();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      _quit = true;
      break;
    default:
      break;
  }
}

void DesktopApp::UpdateScreenSize() {
  int width = 0, height = 0;
  _window->Size(width, height);
  Screen::SetSize(width, height);
  _input->SetWindowSize(width, height);
}

// The weapon wheel and the full-screen views (keypad, papers, bomb panel) are
// menus: while one is open the mouse points and clicks, and when the last
// closes the mouse looks again if it did before.
void DesktopApp::FollowWeaponWheel() {
  const bool open = circle::IsOpen() || ModalView::AnyOpen();
  if (open == _wheelOpen) return;
  _wheelOpen = open;
  if (open) {
    _lookBeforeWheel = _input->mouseMode() == DeviceInput::MouseMode::Look;
    _input->SetMouseMode(DeviceInput::MouseMode::Pointer);
  } else if (_lookBeforeWheel) {
    _input->SetMouseMode(DeviceInput::MouseMode::Look);
  }
}

void DesktopApp::SyncMouseCapture() {
  const bool capture = !automated() && !_pause.paused() && !_adShowing && _window->hasFocus() &&
                       _input->mouseMode() == DeviceInput::MouseMode::Look;
  _window->CaptureMouse(capture);
}

// --- drawing ------------------------------------------------------------------------------

void DesktopApp::Draw() {
  int width = 0, height = 0;
  _window->DrawableSize(width, height);
  int drawWidth = width, drawHeight = height;
  _target->Begin(width, height, QualitySettings::antiAliasing(),
                 QualitySettings::RenderScale(QualitySettings::qualityLevel()), drawWidth, drawHeight);
  _renderer->Render(drawWidth, drawHeight);
  _target->End();
  _imgui->BeginFrame();
  UISystem::CollectDrawItems(_uiItems);
  _painter->Paint(*ImGui::GetBackgroundDrawList(), _uiItems, static_cast<float>(Screen::height()));
  if (!_menu.isOpen())  // the menu's panel would sit over them
    CaptionOverlay::Draw(*ImGui::GetBackgroundDrawList(), _engine->System<CaptionBoard>().captions(),
                         static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                         _imgui->fonts().bold, _applied.uiScale);
  DrawMenu();
  DrawAdPage();
  _imgui->EndFrame();
}

void DesktopApp::DrawMenu() {
  if (!_menu.isOpen()) return;
  const bool inMenu = _engine->activeScene().name() == "menu";
  const PauseMenu::Choice choice = _menu.Draw(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                                              BuildList::Has(_buildList, "menu") && !inMenu, _imgui->fonts().menu);
  if (_menu.controls().TakeChange()) {
    _input->SetBindings(_menu.controls().bindings());
    _menu.controls().bindings().Save(PrefStore::Instance());
  }
  if (_menu.TakeSettingsChange()) {
    _applied = _menu.settings();
    _applied.Apply(*_engine);
  }
  if (choice == PauseMenu::Choice::Resume) ClosePauseMenu();
  if (choice == PauseMenu::Choice::QuitToMenu) QuitToMenu();
  if (choice == PauseMenu::Choice::QuitGame) _quit = true;
}

// The game below the page stops and hears nothing while it shows (held keys
// are let go); the countdown and the answer run on real time meanwhile.
void DesktopApp::DrawAdPage() {
  const bool showing = _adPage.Draw(_engine->System<VantorSimulator>(), static_cast<float>(Screen::width()),
                                    static_cast<float>(Screen::height()), _imgui->fonts().menu);
  if (showing && !_adShowing) {
    _input->ReleaseAll();
    _adPause.Pause();
  } else if (!showing && _adShowing) {
    _adPause.Resume();
  }
  _adShowing = showing;
}

// --- pausing --------------------------------------------------------------------------------

void DesktopApp::OpenPauseMenu() {
  _input->ReleaseAll();
  _pause.Pause();
  _menu.Open(GameSettings::Load(PrefStore::Instance(), FindObjectOfType<PlayerCamera>()));
  _menu.controls().Open(_input->bindings());
}

void DesktopApp::ClosePauseMenu() {
  _menu.Close();
  _menu.settings().Save(PrefStore::Instance());
  PrefStore::Instance().Save();
  _pause.Resume();
}

// Through the loading scene, which also starts time again.
void DesktopApp::QuitToMenu() {
  ClosePauseMenu();
  if (BuildList::Has(_buildList, "menu"))
    SceneLoader::LoadScene("menu");
  else
    _quit = true;
}

// --- screenshots and benchmarks ---------------------------------------------------------------

bool DesktopApp::TakeScreenshotIfDue() {
  if (!_options.screenshotAt || Time::realtimeAsDouble() < *_options.screenshotAt) return false;
  int width = 0, height = 0;
  _window->DrawableSize(width, height);
  const std::vector<uint8_t> pixels = Screenshot::ReadFramebuffer(width, height);
  if (!Screenshot::WritePng(_options.screenshotFile, pixels, width, height))
    _exitStatus = EXIT_FAILED;
  else
    Log::Info("hush: screenshot of " + std::to_string(width) + "x" + std::to_string(height) + " at " +
              std::to_string(Time::realtimeAsDouble()) + " s written to " + _options.screenshotFile);
  return true;
}

void DesktopApp::ReportBench() const {
  if (_frameTimes.empty()) return;
  std::vector<double> sorted = _frameTimes;
  std::sort(sorted.begin(), sorted.end());
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  const double median = sorted[sorted.size() / 2];
  const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
  int width = 0, height = 0;
  _window->DrawableSize(width, height);
  std::printf("hush: %d frames at %dx%d, %.2f ms/frame (median %.2f, 95%% %.2f, first %.1f), %.1f fps, %d draw calls\n",
              _framesDrawn, width, height, mean * 1000, median * 1000, p95 * 1000, _firstFrameSeconds * 1000,
              mean > 0 ? 1 / mean : 0.0, _renderer->drawCalls());
  std::fflush(stdout);
}

}  // namespace hush
