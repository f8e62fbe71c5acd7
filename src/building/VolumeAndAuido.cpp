#include "building/VolumeAndAuido.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

// A missing emitter still takes its place (at 0), so levels stay matched to emitters by position.
void Append(const VolumeAndAuido::Emitters& emitters, std::vector<float>& levels, float share) {
  for (const Ref<AudioSource>& emitter : emitters) levels.push_back(emitter ? emitter->volume * share : 0.0f);
}

}  // namespace

void VolumeAndAuido::Remember() {
  Append(audioSource, volumes, 1.0f);
  Append(audioSourceDopHigh, volDopHigh, 0.5f);
  Append(audioSourceDopLow, volDopLow, 0.5f);
}

HUSH_STRUCT(VolumeAndAuido) {
  s.Field("audioSource", &VolumeAndAuido::audioSource);
  s.Field("audioSourceDopHigh", &VolumeAndAuido::audioSourceDopHigh);
  s.Field("audioSourceDopLow", &VolumeAndAuido::audioSourceDopLow);
  s.Field("volumes", &VolumeAndAuido::volumes);
  s.Field("volDopHigh", &VolumeAndAuido::volDopHigh);
  s.Field("volDopLow", &VolumeAndAuido::volDopLow);
}

}  // namespace hush
