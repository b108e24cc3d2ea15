#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QUrl>

namespace nimbi::ui {

// A skinnable component: this host holds the state, the operations and the
// events; a QML skin draws it. The skin is an Item (usually derived from Skin.qml)
// made with `hostComponent` set to the host; it fills the host, and the host's
// implicit size follows the skin's.
//
// Host and skin meet in named skin parts: properties of the skin's root, such as
// `property alias closeGroup: closeArea` for an item or `property Component
// middleButton: Component {...}` for a factory. The host follows each declared
// part as the skin makes, replaces or drops it (attachPart / detachPart). A
// required part the skin lacks is a warning; the host then leaves what depends on
// it undone.
//
// The host chooses the skin state (currentSkinState) and writes it to the skin
// root's `state`, where QML states and transitions do the drawing. It chooses
// again when its enabled flag changes and whenever a subclass calls
// updateSkinState(). The default rule is "normal" or "disabled".
class SkinHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* skin READ skin WRITE setSkin NOTIFY skinChanged)
    Q_PROPERTY(QQuickItem* skinItem READ skinItem NOTIFY skinItemChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    // A state that a host declared in QML asks for in place of its class's rule;
    // empty (the default) leaves the rule in force.
    Q_PROPERTY(QString requestedSkinState READ requestedSkinState WRITE setRequestedSkinState NOTIFY
                   requestedSkinStateChanged)
    // True: the skin is made when the host is first shown (visible on a
    // window, or a pop-up opened), not when the host is complete; for hosts
    // that start hidden and may never show, such as the frame's menu, its
    // tutorial overlay and pop-ups before the first frame. Until then the host
    // has no skin item and no parts.
    Q_PROPERTY(bool skinOnShow READ skinOnShow WRITE setSkinOnShow NOTIFY skinOnShowChanged)

public:
    enum class PartKind { Item, Component };
    struct PartDeclaration {
        QByteArray name;
        bool required = false;
        PartKind kind = PartKind::Item;
    };

    explicit SkinHost(QQuickItem* parent = nullptr);
    ~SkinHost() override;

    QQmlComponent* skin() const { return skin_; }
    void setSkin(QQmlComponent* skin);
    QQuickItem* skinItem() const { return skinItem_; }
    QString skinState() const { return skinState_; }
    QString styleName() const { return styleName_; }
    void setStyleName(const QString& name);
    QString requestedSkinState() const { return requestedSkinState_; }
    void setRequestedSkinState(const QString& state);
    bool skinOnShow() const { return skinOnShow_; }
    void setSkinOnShow(bool onShow);

    // The present value of a part: an item, a component, or nullptr.
    Q_INVOKABLE QObject* part(const QString& name) const;
    // Makes the skin now if it is due, a skin held back until the host shows
    // included, and applies the skin state at once.
    Q_INVOKABLE void applySkinNow();

    // For hosts made from C++: gives them `context` (their QML context when they
    // have none) and completes them, which makes their skin (when they show,
    // for a host with skinOnShow).
    void completeFromCode(QQmlContext* context);

signals:
    void skinChanged();
    void skinItemChanged();
    void skinStateChanged();
    void styleNameChanged();
    void requestedSkinStateChanged();
    void skinOnShowChanged();

protected:
    // The parts of this class, its base's included (append to the base's list).
    virtual QList<PartDeclaration> skinParts() const { return {}; }
    virtual QString currentSkinState() const;
    virtual void attachPart(const QByteArray& name, QObject* part);
    virtual void detachPart(const QByteArray& name, QObject* part);
    // Called once the skin item is made and its parts are in place.
    virtual void skinAttached() {}
    // True while a new skin hands over its parts, before skinAttached(): work
    // that needs all of them can wait for skinAttached().
    bool skinArriving() const { return skinArriving_; }

    // Chooses the skin state again.
    void updateSkinState();

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void refreshParts();

private:
    void attachSkin();
    // At completion: the skin now, or once the host shows (skinOnShow).
    void attachWhenShown();
    void detachSkin();
    void applySkinState();

    QPointer<QQmlComponent> skin_;
    QPointer<QQuickItem> skinItem_;
    QString skinState_;
    QString styleName_;
    QString requestedSkinState_;
    QHash<QByteArray, QPointer<QObject>> parts_;
    QList<QByteArray> warnedMissing_;
    bool complete_ = false;
    bool attaching_ = false;
    bool skinOnShow_ = false;
    bool skinArriving_ = false;
    // Complete, and its skin held back until it shows.
    bool skinPending_ = false;
};

// Connects the click signal of `source` (a signal named "clicked" or "tapped",
// whatever its arguments, as QML buttons, mouse areas and SkinButtons have) to
// the argument-less `slot` of `receiver`. False when `source` has none.
bool connectClicked(QObject* source, QObject* receiver, const char* slot);
void disconnectClicked(QObject* source, QObject* receiver);

}  // namespace nimbi::ui
