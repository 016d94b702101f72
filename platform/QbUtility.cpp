/*
 * Forwards the switch to PlatformLog::SetInfoEnabled and keeps no state of its own.
 */
#include "QbUtility.h"

#include "PlatformLog.h"

namespace platform {

void QbUtility::settingNativePluginsLogEnabled(bool enabled) { PlatformLog::SetInfoEnabled(enabled); }

} // namespace platform
