#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace nimbi::shell {

// One item of the tab menu: its icons, its text, its counter badge, whether its
// button shows, and the icon's size in percent of the button's icon area. The
// navigation controller builds the items at each sign-in and keeps their badges
// up to date; the menu's buttons bind to them.
class MenuBarItemVO : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QUrl selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY selectedIconChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool hasCounter READ hasCounter WRITE setHasCounter NOTIFY hasCounterChanged)
    Q_PROPERTY(QString count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(bool hasVisible READ hasVisible WRITE setHasVisible NOTIFY hasVisibleChanged)
    Q_PROPERTY(
        double percentScale READ percentScale WRITE setPercentScale NOTIFY percentScaleChanged)

public:
    explicit MenuBarItemVO(QObject* parent = nullptr) : QObject(parent) {}

    QUrl icon() const { return m_icon; }
    void setIcon(const QUrl& icon);
    QUrl selectedIcon() const { return m_selectedIcon; }
    void setSelectedIcon(const QUrl& icon);
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    bool hasCounter() const { return m_hasCounter; }
    void setHasCounter(bool on);
    QString count() const { return m_count; }
    void setCount(const QString& count);
    bool hasVisible() const { return m_hasVisible; }
    void setHasVisible(bool visible);
    double percentScale() const { return m_percentScale; }
    void setPercentScale(double scale);

signals:
    void iconChanged();
    void selectedIconChanged();
    void labelChanged();
    void hasCounterChanged();
    void countChanged();
    void hasVisibleChanged();
    void percentScaleChanged();

private:
    QUrl m_icon;
    QUrl m_selectedIcon;
    QString m_label;
    bool m_hasCounter = false;
    QString m_count;
    bool m_hasVisible = true;
    double m_percentScale = 100;
};

}  // namespace nimbi::shell
