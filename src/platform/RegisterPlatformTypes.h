#pragma once
// The engine's own registrations (components, data structs, static resets).
// RegisterGameTypes calls it first; engine-only programs and tests call it alone.
namespace hush {

class Registry;

void RegisterPlatformTypes(Registry& registry);

}  // namespace hush
