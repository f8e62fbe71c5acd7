/*
 * Counts the tagged visitors to a trigger and passes each entry on to the log, analytics, the
 * prefs and the wired calls, in that order. The registration below lets scenes and scenario steps
 * reach its fields and operations by name.
 */
#include "app/common/SampleCounter.h"

#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/services/Log.h"
#include "platform/services/PrefStore.h"

namespace hush {

void SampleCounter::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(playerTag)) return;
  ++count;
  Log::Info("entered " + std::to_string(count));
  if (!analyticsEvent.empty()) Analytics::CustomEvent(analyticsEvent);
  // Written on entry alone: after ResetCount or Add the stored number stays as it was until the
  // next entry.
  if (!prefKey.empty()) PrefStore::Instance().SetInt(prefKey, count);
  onEntered.Invoke();
}

void SampleCounter::Report() { Log::Info(label + ": " + std::to_string(count)); }

HUSH_REGISTER(SampleCounter) {
  type.Base<SceneScript>();
  type.Field("label", &SampleCounter::label);
  type.Field("playerTag", &SampleCounter::playerTag);
  type.Field("analyticsEvent", &SampleCounter::analyticsEvent);
  type.Field("prefKey", &SampleCounter::prefKey);
  type.Field("count", &SampleCounter::count);
  type.Field("onEntered", &SampleCounter::onEntered);
  type.Op("Report", &SampleCounter::Report);
  type.Op("ResetCount", &SampleCounter::ResetCount);
  type.Op("Add", &SampleCounter::Add);
}

}  // namespace hush
