#pragma once

#include <QLoggingCategory>

namespace nimbi::storage {

// Messages of the local and secure stores. They name stores, keys and
// outcomes, never the values kept there.
Q_DECLARE_LOGGING_CATEGORY(lcStorage)

}  // namespace nimbi::storage
