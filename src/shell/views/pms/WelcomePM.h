#pragma once

#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "framework/notification/TarvelNotification.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVariantMap>

namespace nimbi::shell {

class UserInfos;

// The home screen's model: one counter of new items per area with the tile
// that shows it, the news line, the info pro right, and the sign-off.
//
// Counters follow the menu's rules without its check of the screen on
// display: an area's count is added (info pro's total is set) also while its
// screen is shown, and cleared when the navigation controller reports that the
// area opened ("application_resetCountView"). They go back to 0 at every
// sign-off, the local one of an unavailable server included.
//
// A sign-off always ends with the user signed off here: when the server
// answers with a fault, or gives no answer within LOGOFF_TIMEOUT_MS, the
// sign-off is done locally; an answer that comes after that is dropped.
class WelcomePM : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString labelNews READ labelNews NOTIFY labelNewsChanged)
    Q_PROPERTY(bool isDirectAno READ isDirectAno NOTIFY isDirectAnoChanged)
    Q_PROPERTY(bool isRunningLogoff READ isRunningLogoff NOTIFY isRunningLogoffChanged)
    Q_PROPERTY(QVariantMap counters READ counters NOTIFY countersChanged)
    Q_PROPERTY(QVariantMap buttonHome READ buttonHome WRITE setButtonHome NOTIFY buttonHomeChanged)

public:
    static constexpr int LOGOFF_TIMEOUT_MS = 10000;

    Q_INVOKABLE explicit WelcomePM(QObject* parent = nullptr);

    // From the container.
    QPointer<UserInfos> userInfos;
    framework::DispatchFunction dispatcher;

    QString labelNews() const { return m_labelNews; }
    bool isDirectAno() const { return m_isDirectAno; }
    bool isRunningLogoff() const { return m_isRunningLogoff; }
    QVariantMap counters() const { return m_counters; }
    // The home screen's tiles by view id; a tile shows its area's counter in
    // its `count` property (the empty text for 0). The tiles belong to their
    // screen: one that is gone (the home screen a sign-off took away) is left
    // out, and a counter that changes afterwards touches nothing.
    QVariantMap buttonHome() const;
    void setButtonHome(const QVariantMap& tiles);

    Q_INVOKABLE int counter(const QString& viewID) const {
        return m_counters.value(viewID).toInt();
    }
    // The tile of `viewID` shows its counter.
    Q_INVOKABLE void updateCounterForView(const QString& viewID);
    Q_INVOKABLE void hideCountersOnLogoff();
    // Sends "UserService_logoff"; busy until the answer or the timeout. A
    // second call while one is under way does nothing.
    Q_INVOKABLE void logoff();

    // Handlers (bound by the configuration).
    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onResetCountView(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUpdateCountView(const QSharedPointer<domain::ApplicationMessage>& message);
    void logoffResult(const QVariant& result,
                      const QSharedPointer<domain::UserServiceMessage>& message);
    void logoffFault(const QVariant& fault,
                     const QSharedPointer<domain::UserServiceMessage>& message);

signals:
    void labelNewsChanged();
    void isDirectAnoChanged();
    void isRunningLogoffChanged();
    void countersChanged();
    void buttonHomeChanged();

protected:
    // What an answer installs, as a subclass may install it (the snap tool's
    // sample models do).
    void setCounter(const QString& viewID, int value);
    void setLabelNews(const QString& text);
    void setIsDirectAno(bool on);

private:
    // The end of every sign-off asked here: counters, session, the message.
    void signOff();
    bool madeBeforeSignOff(const QSharedPointer<domain::UserServiceMessage>& message) const;
    void clearCounters();
    void setIsRunningLogoff(bool on);

    QString m_labelNews = QStringLiteral("");
    bool m_isDirectAno = false;
    bool m_isRunningLogoff = false;
    QVariantMap m_counters;
    QHash<QString, QPointer<QObject>> m_buttonHome;
    QTimer m_logoffTimer;
    // The serial of the last request made before the last sign-off.
    quint64 m_signOffSerial = 0;
};

}  // namespace nimbi::shell
