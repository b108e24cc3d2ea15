#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace nimbi::shell {

// The program's flag drawings with the locale each stands for: the flag of the
// United Kingdom for "en_US", that of France for "fr_FR". Each drawing is a
// vector icon component, made by whoever shows it from `icon`.
class FlagCollection {
public:
    struct Flag {
        QUrl icon;
        QString label;
    };

    // Built once, when first used.
    static const QList<Flag>& COLLECTION();
};

}  // namespace nimbi::shell
