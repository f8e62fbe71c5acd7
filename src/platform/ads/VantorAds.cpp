/*
 * Picks the advertising SDK that callers reach and turns the SDK's codes into text. Install stores
 * a pointer that Current consults on each call, so a swap takes effect at the next Current, while
 * a reference handed out earlier still names the previous SDK.
 */
#include "platform/ads/VantorAds.h"

#include "platform/ads/VantorSimulator.h"
#include "platform/engine/Engine.h"

namespace hush {
namespace {
// Not owned and not locked: an installed object must stay alive while it is set here, or be
// replaced through Install before it is destroyed.
VantorAds* g_installed = nullptr;
}

VantorAds& VantorAds::Current() {
  if (g_installed) return *g_installed;
  return Engine::Current().System<VantorSimulator>();
}

void VantorAds::Install(VantorAds* sdk) { g_installed = sdk; }

const char* ToString(VantorInitError error) {
  switch (error) {
    case VantorInitError::INTERNAL_ERROR:
      return "INTERNAL_ERROR";
    case VantorInitError::INVALID_ARGUMENT:
      return "INVALID_ARGUMENT";
    case VantorInitError::AD_BLOCKER_DETECTED:
      return "AD_BLOCKER_DETECTED";
  }
  // Reached only by a value outside the enum. The switch has no default label, so compilers can
  // warn when a new enumerator lacks a case.
  return "UNKNOWN";
}

const char* ToString(VantorLoadError error) {
  switch (error) {
    case VantorLoadError::INITIALIZE_FAILED:
      return "INITIALIZE_FAILED";
    case VantorLoadError::INTERNAL_ERROR:
      return "INTERNAL_ERROR";
    case VantorLoadError::INVALID_ARGUMENT:
      return "INVALID_ARGUMENT";
    case VantorLoadError::NO_FILL:
      return "NO_FILL";
    case VantorLoadError::TIMEOUT:
      return "TIMEOUT";
  }
  return "UNKNOWN";
}

const char* ToString(VantorShowError error) {
  switch (error) {
    case VantorShowError::NOT_INITIALIZED:
      return "NOT_INITIALIZED";
    case VantorShowError::NOT_READY:
      return "NOT_READY";
    case VantorShowError::VIDEO_PLAYER_ERROR:
      return "VIDEO_PLAYER_ERROR";
    case VantorShowError::INVALID_ARGUMENT:
      return "INVALID_ARGUMENT";
    case VantorShowError::INTERNAL_ERROR:
      return "INTERNAL_ERROR";
  }
  return "UNKNOWN";
}

const char* ToString(VantorShowCompletionState state) {
  switch (state) {
    case VantorShowCompletionState::COMPLETED:
      return "COMPLETED";
    case VantorShowCompletionState::SKIPPED:
      return "SKIPPED";
    case VantorShowCompletionState::UNKNOWN:
      return "UNKNOWN";
  }
  return "UNKNOWN";
}

}  // namespace hush
