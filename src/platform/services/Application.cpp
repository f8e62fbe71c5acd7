#include "platform/services/Application.h"

#include "HushVersion.h"

// The build passes it; a build without it still says who it is.
#ifndef HUSH_APP_ID
#define HUSH_APP_ID "org.hush.game"
#endif

namespace hush {

std::string Application::identifier() { return HUSH_APP_ID; }
std::string Application::version() { return VERSION; }

}  // namespace hush
