#include "shell/views/pms/MainPM.h"

#include "domain/commands/EmailServiceFacade.h"
#include "domain/commands/UserServiceFacade.h"
#include "shell/application/AbstractNavigationController.h"
#include "shell/nimbiutils/MobileUtil.h"

#include <QCursor>
#include <QGuiApplication>

namespace nimbi::shell {

void MainPM::setLogoffing(bool on) {
    if (m_logoffing == on) return;
    m_logoffing = on;
    emit logoffingChanged();
}

void MainPM::logoff() {
    setLogoffing(true);
    domain::UserServiceFacade::getInstance()->logoff();
}

void MainPM::getEmail(double id) {
    if (!m_busy && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        m_busy = true;
    }
    domain::EmailServiceFacade::getInstance()->findById(id);
}

void MainPM::endBusy() {
    if (!m_busy) return;
    m_busy = false;
    QGuiApplication::restoreOverrideCursor();
}

void MainPM::onNotificationsUpdate(const QSharedPointer<domain::NotificationMessage>& message) {
    if (MobileUtil::isMobile()) return;
    m_notifications = message->notifications();
    emit notificationCollectionChanged();
}

void MainPM::logoffDone(const QVariant&, const QSharedPointer<domain::UserServiceMessage>&) {
    setLogoffing(false);
}

void MainPM::emailResult(const QVariant& email, const QSharedPointer<framework::CG3Event>&) {
    m_newMail = email;
    emit newMailChanged();
    endBusy();
}

void MainPM::emailFault(const QVariant&, const QSharedPointer<framework::CG3Event>&) {
    qCWarning(lcNavigation).noquote() << EMAIL_ERROR;
    if (m_emailError != EMAIL_ERROR) {
        m_emailError = EMAIL_ERROR;
        emit emailErrorChanged();
    }
    endBusy();
}

}  // namespace nimbi::shell
