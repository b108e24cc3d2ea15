#pragma once

#include "platform/ui/ButtonBarHost.h"

namespace nimbi::components {

// The tab menu: one icon button (NimbiButtonBarButton) per MenuBarItemVO of
// `dataProvider`, always one selected once there are items. The frame sets
// `orientation`: "horizontal" for the strip along the bottom, "vertical" for
// the strip along the left edge, where the skin ("vertical" state) lays the
// buttons in a column, on the desktop as on a turned phone.
//
// While a navigation runs the navigation controller takes the pointer away
// from the bar (`inputEnabled` false) without greying it out.
class NimbiButtonBar : public ui::ButtonBarHost {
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

signals:
    void orientationChanged();
    void inputEnabledChanged();
    void overedChanged();

protected:
    QString currentSkinState() const override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void setOvered(bool on);

    QString orientation_;
    bool inputEnabled_ = true;
    bool overed_ = false;
};

}  // namespace nimbi::components
