#pragma once

#include "platform/ui/SkinContainer.h"

namespace nimbi::components {

// Base of every screen's settings panel. It starts hidden; the screen's base
// view shows and hides it. A click on the skin's optional `closeGroup` raises the
// bubbling event "settings", as the gear button does, so the open panel closes.
class SettingsMenu : public nimbi::ui::SkinContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/SettingsMenuSkin.qml")
    Q_PROPERTY(QQuickItem* closeGroup READ closeGroup NOTIFY closeGroupChanged)

public:
    explicit SettingsMenu(QQuickItem* parent = nullptr);

    QQuickItem* closeGroup() const { return closeGroup_; }

signals:
    void closeGroupChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;

private slots:
    void onCloseClicked();

private:
    QPointer<QQuickItem> closeGroup_;
};

}  // namespace nimbi::components
