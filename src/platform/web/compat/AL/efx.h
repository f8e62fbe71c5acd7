// The browser's OpenAL has no effects extension. The audio backend looks the
// filter functions up at run time and finds none, so only the names and types
// it mentions are needed here; the door's low-pass is then played as a plain
// volume cut (see OpenALAudioBackend).
#pragma once
#include <AL/al.h>

#define AL_FILTER_TYPE 0x8001
#define AL_FILTER_NULL 0x0000
#define AL_FILTER_LOWPASS 0x0001
#define AL_LOWPASS_GAIN 0x0001
#define AL_LOWPASS_GAINHF 0x0002
#define AL_DIRECT_FILTER 0x20005

typedef void (*LPALGENFILTERS)(ALsizei, ALuint*);
typedef void (*LPALDELETEFILTERS)(ALsizei, const ALuint*);
typedef void (*LPALFILTERI)(ALuint, ALenum, ALint);
typedef void (*LPALFILTERF)(ALuint, ALenum, ALfloat);
#define ALC_EXT_EFX_NAME "ALC_EXT_EFX"
