#pragma once

#include "platform/ui/PopupHost.h"

namespace nimbi::components {

// The message pop-up: kept centred on the stage while it is open, at
//   x = floor(max(W - w, 0) / 2), y = floor(max(H - h, 0) / 2)
// with W x H the stage and w x h the chrome. It centres itself when it enters
// the stage, once its chrome is measured and at every stage resize until it is
// closed; `autoCenter` false leaves it where its owner put it. Its content
// (message label, OK button) is given by its user.
class MessagePopUp : public nimbi::ui::PopupHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/MessagePopUpSkin.qml")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool autoCenter READ autoCenter WRITE setAutoCenter NOTIFY autoCenterChanged)

public:
    explicit MessagePopUp(QQuickItem* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    bool autoCenter() const { return autoCenter_; }
    void setAutoCenter(bool on);

    // The position the rule gives for a stage and a chrome of these sizes.
    static QPointF centredPosition(const QSizeF& stage, const QSizeF& chrome);

    Q_INVOKABLE void centre();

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
    void chromeReady() override;

private slots:
    void onClosed();

private:
    void unwatch();

    QString title_;
    bool autoCenter_ = true;
    QList<QMetaObject::Connection> stageWatch_;
    QList<QMetaObject::Connection> chromeWatch_;
};

}  // namespace nimbi::components
