// Declarations the navigation mesh's header names; the browser build has no
// Recast/Detour library (see NavMeshUnavailable.cpp).
#pragma once
class dtNavMeshQuery;
