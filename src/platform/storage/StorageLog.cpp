/*
 * Defines the logging category shared by the storage code, filtered as nimbi.storage.
 */
#include "platform/storage/StorageLog.h"

namespace nimbi::storage {

Q_LOGGING_CATEGORY(lcStorage, "nimbi.storage")

}  // namespace nimbi::storage
