#pragma once

#include "platform/ui/PopupHost.h"

namespace nimbi::components {

// A pop-up that covers the whole stage: sized to the stage when opened and at
// every stage resize while it is open (the list picker shows its list in one).
class DropDownPopUp : public nimbi::ui::PopupHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/DropDownPopUpSkin.qml")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool autoCenter READ autoCenter WRITE setAutoCenter NOTIFY autoCenterChanged)

public:
    explicit DropDownPopUp(QQuickItem* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    // Kept for the users that set it; the pop-up always covers the stage.
    bool autoCenter() const { return autoCenter_; }
    void setAutoCenter(bool on);

    Q_INVOKABLE void fitStage();

signals:
    void titleChanged();
    void autoCenterChanged();

protected:
    QList<PartDeclaration> skinParts() const override {
        auto parts = ui::PopupHost::skinParts();
        parts.append({"titleDisplay", false, PartKind::Item});
        return parts;
    }
    void addedToStage() override;
    void removedFromStage() override;

private:
    void unwatch();

    QString title_;
    bool autoCenter_ = true;
    QList<QMetaObject::Connection> stageWatch_;
};

}  // namespace nimbi::components
