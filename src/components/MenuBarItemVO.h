#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

namespace nimbi::components {

// One item of the tab menu: its icon (the address of a vector icon component,
// a new drawing of which each button makes), an optional selected icon, the
// label (a bundle text, by which the navigation finds a tab), the counter badge
// and whether its button shows. Every field notifies its changes.
class MenuBarItemVO : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QUrl selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY selectedIconChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool hasCounter READ hasCounter WRITE setHasCounter NOTIFY hasCounterChanged)
    Q_PROPERTY(QString count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(bool hasVisible READ hasVisible WRITE setHasVisible NOTIFY hasVisibleChanged)
    Q_PROPERTY(
        qreal percentScale READ percentScale WRITE setPercentScale NOTIFY percentScaleChanged)

public:
    Q_INVOKABLE explicit MenuBarItemVO(QObject* parent = nullptr) : QObject(parent) {}

    QUrl icon() const { return icon_; }
    void setIcon(const QUrl& v);
    QUrl selectedIcon() const { return selectedIcon_; }
    void setSelectedIcon(const QUrl& v);
    QString label() const { return label_; }
    void setLabel(const QString& v);
    bool hasCounter() const { return hasCounter_; }
    void setHasCounter(bool v);
    QString count() const { return count_; }
    void setCount(const QString& v);
    bool hasVisible() const { return hasVisible_; }
    void setHasVisible(bool v);
    qreal percentScale() const { return percentScale_; }
    void setPercentScale(qreal v);

signals:
    void iconChanged();
    void selectedIconChanged();
    void labelChanged();
    void hasCounterChanged();
    void countChanged();
    void hasVisibleChanged();
    void percentScaleChanged();

private:
    QUrl icon_;
    QUrl selectedIcon_;
    QString label_;
    bool hasCounter_ = false;
    QString count_;
    bool hasVisible_ = true;
    qreal percentScale_ = 100;
};

}  // namespace nimbi::components
