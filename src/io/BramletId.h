#pragma once

// Identifies one connected speaker for the whole run; handed out 0, 1, 2 ...
// by the registry and never reused.
typedef int BramletId;

// The stand-by proxy that exists while no speaker is present.
inline constexpr BramletId standByBramletId = -2;
