#pragma once
// The module's log. Each area writes to its own category; all are quiet by
// default and are switched on with the usual rules, e.g.
//   QT_LOGGING_RULES="desossa.*=true"        everything
//   QT_LOGGING_RULES="desossa.devices.debug=true"
// Failures are written as warnings with the system's own text; passwords and
// connection secrets never are.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDb)
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
Q_DECLARE_LOGGING_CATEGORY(lcLabels)
Q_DECLARE_LOGGING_CATEGORY(lcProduction)
