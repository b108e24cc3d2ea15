#pragma once

#include "platform/ui/SkinHost.h"

namespace nimbi::ui {

// The bar over a view navigator: the active view's title, its navigation
// controls (left) and its action controls (right). Skin parts, all optional:
// `titleDisplay` (shows `title`), `titleGroup` (holds the view's own title
// content, shown in place of the title text), `navigationGroup`, `actionGroup`;
// controls go under the bar itself when their group is missing.
//
// Skin state: "title" or, with title content, "titleContent", followed by
// "WithNavigation", "WithAction" or "WithActionAndNavigation" for the groups
// that hold controls ("titleContentWithActionAndNavigation"...).
class ActionBar : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Platform/Ui/ActionBarSkin.qml")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QQuickItem* actionGroup READ actionGroup NOTIFY groupsChanged)
    Q_PROPERTY(QQuickItem* navigationGroup READ navigationGroup NOTIFY groupsChanged)
    Q_PROPERTY(QQuickItem* titleGroup READ titleGroup NOTIFY groupsChanged)

public:
    explicit ActionBar(QQuickItem* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QQuickItem* actionGroup() const { return actionGroup_; }
    QQuickItem* navigationGroup() const { return navigationGroup_; }
    QQuickItem* titleGroup() const { return titleGroup_; }

    // The controls shown now; those shown before leave the bar.
    void setContent(const QList<QQuickItem*>& navigation, const QList<QQuickItem*>& actions,
                    const QList<QQuickItem*>& title = {});
    QList<QQuickItem*> actionItems() const;

signals:
    void titleChanged();
    void groupsChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;
    QString currentSkinState() const override;

private:
    void place();

    QString title_;
    QPointer<QQuickItem> actionGroup_;
    QPointer<QQuickItem> navigationGroup_;
    QPointer<QQuickItem> titleGroup_;
    QList<QPointer<QQuickItem>> navigation_;
    QList<QPointer<QQuickItem>> actions_;
    QList<QPointer<QQuickItem>> titleContent_;
};

}  // namespace nimbi::ui
