#pragma once

#include "framework/notification/TarvelNotification.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>

class QObject;

namespace nimbi::domain {
class UserSession;
}

namespace nimbi::shell {

class SharedObjectManager;
class UserInfos;

// What a list presentation model reaches through the objects the container gives it: the
// signed-in user's session, the notify-me flag of its area in the local store, and the
// dispatch function for the messages it sends, each signed with the model as its caller
// context.
//
// The model keeps the injected members under their own names (`userInfos`, `som`,
// `dispatcher`), where the container writes them; this part reads them where they stand, so
// it always sees what the model has been given, and nothing where it has been given nothing.
// A member of its model, declared after the members it reads.
class SessionAccess {
public:
    // For a model without a notify-me flag.
    SessionAccess(QObject* model, const QPointer<UserInfos>& userInfos,
                  const framework::DispatchFunction& dispatcher);
    // For a model whose notify-me flag the local store keeps under `notifyKey`, read as
    // `notifyDefault` while never stored.
    SessionAccess(QObject* model, const QPointer<UserInfos>& userInfos,
                  const QPointer<SharedObjectManager>& som,
                  const framework::DispatchFunction& dispatcher, QString notifyKey,
                  bool notifyDefault);

    SessionAccess(const SessionAccess&) = delete;
    SessionAccess& operator=(const SessionAccess&) = delete;

    // The signed-in user's session; null while none is, or without the session holder.
    QSharedPointer<domain::UserSession> session() const;

    // The notify-me flag, read from the local store at every use; false without the store.
    bool isNotified() const;
    // Writes the flag (to disk at once) when it differs from the stored one, and says
    // whether it did, so that the model notifies its bindings.
    bool setIsNotified(bool value);

    // Sends "notifications_update" with the `fresh` items when there are any and the user
    // asked to be notified.
    void announce(const QVariantList& fresh) const;
    // Sends the number of new items of the area `viewId`, for the menu and home counters.
    void sendCount(const QString& viewId, int count) const;

private:
    QObject* m_model;
    const QPointer<UserInfos>& m_userInfos;
    const QPointer<SharedObjectManager>* m_som = nullptr;  // null: the model has no flag
    const framework::DispatchFunction& m_dispatcher;
    QString m_notifyKey;
    bool m_notifyDefault = false;
};

}  // namespace nimbi::shell
