#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace nimbi::shell {

// A request for navigation, dispatched on the application object; only the
// navigation controller listens there. Only "NavigationEventDisplayView"
// travels as a NavigationEvent (with the id of the screen that became
// active); every other name travels as a plain event. The view id is also the
// event's field "viewID", so listeners that read fields see it.
class NavigationEvent : public events::Event {
public:
    static inline const QString DISPLAY_VIEW = QStringLiteral("NavigationEventDisplayView");
    static inline const QString BACK = QStringLiteral("back");
    static inline const QString BACK_TO_HOME = QStringLiteral("backToHome");
    static inline const QString GOTO_EXPE_RESULT = QStringLiteral("gotoExpeResult");
    static inline const QString GOTO_SUIVI_EXP_VELMAR = QStringLiteral("gotoSuiviExpVelmar");
    static inline const QString GOTO_EXPE_NOTIF = QStringLiteral("goToExpeNotif");
    static inline const QString GOTO_EXPE_RESULT_NOTIF = QStringLiteral("goToExpeResultNotif");
    static inline const QString GOTO_SUIVI_EXPE_NOTIF = QStringLiteral("goToSuiviExpeNotif");
    static inline const QString GOTO_INFO_PRO_EXPE_NOTIF = QStringLiteral("gotoInfoProExpeNotif");
    static inline const QString REFRESH = QStringLiteral("refresh");
    static inline const QString RESET = QStringLiteral("reset");
    static inline const QString SEARCH = QStringLiteral("search");
    static inline const QString SETTINGS = QStringLiteral("settings");
    static inline const QString TUTORIAL = QStringLiteral("tutorial");

    static inline const QString VIEW_ID_FIELD = QStringLiteral("viewID");

    NavigationEvent(const QString& type, const QString& viewID, bool bubbles = false,
                    bool cancelable = false);

    std::unique_ptr<events::Event> clone() const override { return cloneAs(*this); }

    QString viewID() const { return m_viewID; }

    // The view id of any event: a NavigationEvent's own, else its field "viewID".
    static QString viewIdOf(const events::Event& event);

private:
    QString m_viewID;
};

// A consignee notice picked in its list; sent bubbling by the notice row.
class InfoDestiEvent : public events::Event {
public:
    static inline const QString ITEM_CLICK = QStringLiteral("INFO_DESTI_ITEM_CLICK");
    static inline const QString INFO_DESTI_FIELD = QStringLiteral("infoDesti");

    InfoDestiEvent(const QString& type, QObject* infoDesti, bool bubbles = false,
                   bool cancelable = false);

    std::unique_ptr<events::Event> clone() const override { return cloneAs(*this); }

    QObject* infoDesti() const { return field(INFO_DESTI_FIELD).value<QObject*>(); }
};

}  // namespace nimbi::shell
