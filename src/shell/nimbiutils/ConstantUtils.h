#pragma once

#include <QString>

namespace nimbi::shell {

// Names shared by the parts of the shell that open the local store.
struct ConstantUtils {
    // The local store of the remembered sign-in, the auto-login and notify-me
    // flags and the last search filter.
    static inline const QString SHARED_OBJECT_NAME = QStringLiteral("NIMBI_VELMAR_SO");
};

}  // namespace nimbi::shell
