#pragma once

#include <QLoggingCategory>

namespace nimbi::remoting {
// Operation, destination, HTTP status and byte counts only: never arguments,
// answers, packet bodies or session ids.
Q_DECLARE_LOGGING_CATEGORY(lcRemoting)
}  // namespace nimbi::remoting
