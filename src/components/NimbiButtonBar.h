#pragma once

#include "platform/ui/ButtonBarHost.h"

#include <QPointer>
#include <QQuickWindow>

namespace nimbi::components {

// The tab menu: one icon button (NimbiButtonBarButton) per MenuBarItemVO of
// `dataProvider`, always one selected once there are items. The frame sets
// `orientation`: "horizontal" for the strip along the bottom, "vertical" for
// the strip along the left edge, where the skin ("vertical" state) lays the
// buttons in a column, on the desktop as on a turned phone.
//
// On the desktop a skin may let a menu longer than the bar scroll: its parts
// `vScrollBar` (an item with `value`, the scroll position, `maximum` and
// `pageSize`), `topScrollButton` and `bottomScrollButton` (a click scrolls by
// one page up or down). While the pointer is over such a bar whose buttons
// do not fit, the skin state tells where the scroll stands: "overedTop",
// "overedMiddle" or "overedBottom".
//
// While a navigation runs the navigation controller takes the pointer away
// from the bar (`inputEnabled` false) without greying it out.
class NimbiButtonBar : public nimbi::ui::ButtonBarHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/ButtonBarSkin.qml")
    Q_PROPERTY(QString orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool overed READ overed NOTIFY overedChanged)

public:
    static inline const QString ORIENTATION_HORIZONTAL = QStringLiteral("horizontal");
    static inline const QString ORIENTATION_VERTICAL = QStringLiteral("vertical");

    explicit NimbiButtonBar(QQuickItem* parent = nullptr);

    QString orientation() const { return orientation_; }
    void setOrientation(const QString& orientation);
    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool on);
    bool overed() const { return overed_; }
    // Scrolls the buttons by one page of `vScrollBar` (what the scroll buttons do).
    Q_INVOKABLE void scrollPageUp();
    Q_INVOKABLE void scrollPageDown();

signals:
    void orientationChanged();
    void inputEnabledChanged();
    void overedChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QString currentSkinState() const override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    // The pointer is followed on the whole window: the bar's own hover events
    // stop whenever one of its buttons takes the hover.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void chooseState() { updateSkinState(); }
    void watchWindow(QQuickWindow* window);

private:
    void setOvered(bool on);
    void scrollBy(int pages);
    bool overflows() const;
    void watchDataGroup();

    QString orientation_;
    bool inputEnabled_ = true;
    bool overed_ = false;
    QPointer<QQuickItem> vScrollBar_;
    QPointer<QObject> topScrollButton_, bottomScrollButton_;
    QMetaObject::Connection dataGroupWatch_;
    QPointer<QQuickWindow> watchedWindow_;
};

}  // namespace nimbi::components
