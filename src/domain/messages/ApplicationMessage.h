#pragma once

#include "framework/vorp/application/CG3Event.h"

namespace nimbi::domain {

// The application's own events between presentation models and the navigation
// controller: sign-in, sign-off and the changes of a screen's counter. Senders give a
// message straight to the container's dispatch function; it never waits in a queue.
class ApplicationMessage : public framework::CG3Event {
public:
    using Ptr = QSharedPointer<ApplicationMessage>;

    static inline const QString USER_LOGGED = QStringLiteral("application_userLogged");
    static inline const QString USER_UNLOGGED = QStringLiteral("application_userUnLogged");
    static inline const QString DISPLAY_VIEW = QStringLiteral("application_displayView");
    static inline const QString RESET_COUNT_VIEW = QStringLiteral("application_resetCountView");
    static inline const QString UPDATE_COUNT_VIEW = QStringLiteral("application_updateCountView");

    ApplicationMessage(const QString& type, const QVariant& parameters,
                       const QVariant& filteringContext = QVariant());

    static Ptr newUserLoggedMessage(const QVariant& context, const QVariant& model = QVariant());
    static Ptr newUserUnLoggedMessage(const QVariant& context, const QVariant& model = QVariant());
    static Ptr newDisplayViewMessage(const QString& viewID, const QVariant& context,
                                     const QVariant& model = QVariant());
    static Ptr newResetCountViewMessage(const QString& viewID, const QVariant& context,
                                        const QVariant& model = QVariant());
    // For "infoProView" the count is the total of shipments with anomalies; for every other
    // view, a number of new items.
    static Ptr newUpdateCountViewMessage(const QString& viewID, qint32 count,
                                         const QVariant& context,
                                         const QVariant& model = QVariant());

    QString viewID() const { return m_viewID; }
    void setViewID(const QString& viewID) { m_viewID = viewID; }
    qint32 count() const { return m_count; }
    void setCount(qint32 count) { m_count = count; }

protected:
    framework::CG3Event* newInstance() const override;

private:
    QString m_viewID;
    qint32 m_count = 0;
};

}  // namespace nimbi::domain
