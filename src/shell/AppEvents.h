#pragma once

#include "shell/events/NavigationEvent.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace nimbi::shell {

// The names of the events the screens raise and hear, for QML: the singleton
// AppEvents of Nimbi.Shell. A screen writes AppEvents.goToSuiviExpe, not the
// string, so that qmllint names a misspelt event instead of it going unheard.
// The C++ that raises or hears one of them takes its name from here too (or
// from the navigation event's names, which these give back), so both sides
// always name the same event.
class AppEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString backFromActiveInfo READ backFromActiveInfo CONSTANT)
    Q_PROPERTY(QString backFromResultExpe READ backFromResultExpe CONSTANT)
    Q_PROPERTY(QString backFromSearchExpe READ backFromSearchExpe CONSTANT)
    Q_PROPERTY(QString changeLangue READ changeLangue CONSTANT)
    Q_PROPERTY(QString detailAno READ detailAno CONSTANT)
    Q_PROPERTY(QString goToExpeNotif READ goToExpeNotif CONSTANT)
    Q_PROPERTY(QString goToExpeResultNotif READ goToExpeResultNotif CONSTANT)
    Q_PROPERTY(QString goToInfoDesti READ goToInfoDesti CONSTANT)
    Q_PROPERTY(QString goToInfoPro READ goToInfoPro CONSTANT)
    Q_PROPERTY(QString goToInfoReseau READ goToInfoReseau CONSTANT)
    Q_PROPERTY(QString goToSuiviExpe READ goToSuiviExpe CONSTANT)
    Q_PROPERTY(QString goToSuiviExpeNotif READ goToSuiviExpeNotif CONSTANT)
    Q_PROPERTY(QString gotoExpeResult READ gotoExpeResult CONSTANT)
    Q_PROPERTY(QString gotoInfoProExpeNotif READ gotoInfoProExpeNotif CONSTANT)
    Q_PROPERTY(QString gotoSearch READ gotoSearch CONSTANT)
    Q_PROPERTY(QString infoDestiItemClick READ infoDestiItemClick CONSTANT)
    Q_PROPERTY(QString login READ login CONSTANT)
    Q_PROPERTY(QString proceedSearch READ proceedSearch CONSTANT)
    Q_PROPERTY(QString refreshTitle READ refreshTitle CONSTANT)
    Q_PROPERTY(QString tutorial READ tutorial CONSTANT)

public:
    using QObject::QObject;

    static QString backFromActiveInfo() { return QStringLiteral("backFromActiveInfo"); }
    static QString backFromResultExpe() { return QStringLiteral("backFromResultExpe"); }
    static QString backFromSearchExpe() { return QStringLiteral("backFromSearchExpe"); }
    static QString changeLangue() { return QStringLiteral("changeLangue"); }
    static QString detailAno() { return QStringLiteral("DETAIL_ANO"); }
    static QString goToExpeNotif() { return NavigationEvent::GOTO_EXPE_NOTIF; }
    static QString goToExpeResultNotif() { return NavigationEvent::GOTO_EXPE_RESULT_NOTIF; }
    static QString goToInfoDesti() { return QStringLiteral("goToInfoDesti"); }
    static QString goToInfoPro() { return QStringLiteral("goToInfoPro"); }
    static QString goToInfoReseau() { return QStringLiteral("goToInfoReseau"); }
    static QString goToSuiviExpe() { return QStringLiteral("goToSuiviExpe"); }
    static QString goToSuiviExpeNotif() { return NavigationEvent::GOTO_SUIVI_EXPE_NOTIF; }
    static QString gotoExpeResult() { return NavigationEvent::GOTO_EXPE_RESULT; }
    static QString gotoInfoProExpeNotif() { return NavigationEvent::GOTO_INFO_PRO_EXPE_NOTIF; }
    static QString gotoSearch() { return QStringLiteral("gotoSearch"); }
    static QString infoDestiItemClick() { return InfoDestiEvent::ITEM_CLICK; }
    static QString login() { return QStringLiteral("login"); }
    static QString proceedSearch() { return QStringLiteral("proceedSearch"); }
    static QString refreshTitle() { return QStringLiteral("refreshTitle"); }
    static QString tutorial() { return NavigationEvent::TUTORIAL; }
};

}  // namespace nimbi::shell
