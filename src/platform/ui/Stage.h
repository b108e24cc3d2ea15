#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace nimbi::ui {

// The stage is the window the app draws in; the application object is the top
// of its item tree, where navigation requests are dispatched and heard. The main
// application names itself; until it does, the topmost item under the window's
// content item stands for it.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* application READ application WRITE setApplication NOTIFY applicationChanged)

public:
    explicit Stage(QObject* parent = nullptr);

    // The application object as seen from `from` (nullptr without one).
    static QObject* applicationObject(const QQuickItem* from = nullptr);
    static void setApplicationObject(QObject* application);

    QObject* application() const { return applicationObject(); }
    void setApplication(QObject* application) { setApplicationObject(application); }

signals:
    void applicationChanged();
};

}  // namespace nimbi::ui
