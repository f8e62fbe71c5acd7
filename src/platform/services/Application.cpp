#include "platform/services/Application.h"

// The build passes both; a build without them still says who it is.
#ifndef HUSH_APP_ID
#define HUSH_APP_ID "org.hush.game"
#endif
#ifndef HUSH_VERSION
#define HUSH_VERSION "0.0.0"
#endif

namespace hush {

std::string Application::identifier() { return HUSH_APP_ID; }
std::string Application::version() { return HUSH_VERSION; }

}  // namespace hush
