#include "common/Registro.h"

// QtCriticalMsg as the default threshold keeps debug, info and warning
// messages off until a logging rule enables them.
Q_LOGGING_CATEGORY(lcDb, "desossa.db", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcDevices, "desossa.devices", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcLabels, "desossa.labels", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcProduction, "desossa.production", QtCriticalMsg)
