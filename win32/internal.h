// What the stand-ins share among themselves and do not offer to modules or the host.
#pragma once

#include "tarvik/win32.h"

namespace win32_internal {

// Counts one call of a service against its armed fault; true when this call is the one to fail.
bool fault_hit(TarvikFault service);

}  // namespace win32_internal
