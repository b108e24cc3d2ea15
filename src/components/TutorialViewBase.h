#pragma once

#include "platform/ui/SkinContainer.h"

#include <QPointer>
#include <QRectF>
#include <limits>

namespace nimbi::ui {
class SwipeDetector;
}

namespace nimbi::components {

class NimbiButtonBar;
class GeometryWatch;

// The tutorial overlay over the whole window, and the base of every tutorial
// page (a page is itself a TutorialViewBase inside the application's overlay).
//
// It turns input into three plain events dispatched on itself: "prevTuto" (a
// page's previous button; a swipe to the right), "nextTuto" (next button; a
// swipe to the left) and "quitTuto" (the `quitButton` part or a page's quit
// button). The frame writes the page contract into each page it builds: the
// menu bar and where the active screen's settings and search buttons stand
// (NaN where the screen has none).
//
// Skin state: on a mobile device "normal" in portrait (taller than wide) and
// "landscape" otherwise; off mobile always "normal"; never "disabled".
class TutorialViewBase : public nimbi::ui::SkinContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/TutorialViewBaseSkin.qml")
    Q_MOC_INCLUDE("components/NimbiButtonBar.h")
    Q_PROPERTY(nimbi::components::NimbiButtonBar* menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(
        qreal settingHeight READ settingHeight WRITE setSettingHeight NOTIFY settingHeightChanged)
    Q_PROPERTY(qreal settingX READ settingX WRITE setSettingX NOTIFY settingXChanged)
    Q_PROPERTY(qreal settingY READ settingY WRITE setSettingY NOTIFY settingYChanged)
    Q_PROPERTY(qreal offsetActionGroup READ offsetActionGroup WRITE setOffsetActionGroup NOTIFY
                   offsetActionGroupChanged)
    Q_PROPERTY(
        qreal searchHeight READ searchHeight WRITE setSearchHeight NOTIFY searchHeightChanged)
    Q_PROPERTY(qreal searchX READ searchX WRITE setSearchX NOTIFY searchXChanged)
    Q_PROPERTY(qreal searchY READ searchY WRITE setSearchY NOTIFY searchYChanged)
    // Whether a page stands in the content group (the overlay then leaves the
    // quitting to the page's own quit button, in portrait).
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY hasPageChanged)
    // A page inside the application's overlay: its skin draws no veil, message
    // or quit button of its own (the overlay's veil is under it, and the page
    // has its own quit button).
    Q_PROPERTY(bool nested READ nested WRITE setNested NOTIFY nestedChanged)
    // Where the menu's selected button stands, in this item's coordinates
    // (null while there is no menu or the button is not laid out): the pages
    // lay their copy of the tab's icon over it, wherever the menu's skin puts
    // its buttons.
    Q_PROPERTY(QRectF menuItemRect READ menuItemRect NOTIFY menuItemRectChanged)
    // Where that button draws the tab's icon, likewise (null while it has
    // none): the desktop pages lay their copy of the icon exactly over it.
    Q_PROPERTY(QRectF menuIconRect READ menuIconRect NOTIFY menuItemRectChanged)

public:
    static inline const QString PREV_TUTO = QStringLiteral("prevTuto");
    static inline const QString NEXT_TUTO = QStringLiteral("nextTuto");
    static inline const QString QUIT_TUTO = QStringLiteral("quitTuto");
    static constexpr qreal UNSET = std::numeric_limits<qreal>::quiet_NaN();

    explicit TutorialViewBase(QQuickItem* parent = nullptr);
    ~TutorialViewBase() override;

    NimbiButtonBar* menu() const;
    void setMenu(NimbiButtonBar* menu);
    qreal settingHeight() const { return settingHeight_; }
    void setSettingHeight(qreal v);
    qreal settingX() const { return settingX_; }
    void setSettingX(qreal v);
    qreal settingY() const { return settingY_; }
    void setSettingY(qreal v);
    qreal offsetActionGroup() const { return offsetActionGroup_; }
    void setOffsetActionGroup(qreal v);
    qreal searchHeight() const { return searchHeight_; }
    void setSearchHeight(qreal v);
    qreal searchX() const { return searchX_; }
    void setSearchX(qreal v);
    qreal searchY() const { return searchY_; }
    void setSearchY(qreal v);
    bool hasPage() const { return hasPage_; }
    bool nested() const { return nested_; }
    void setNested(bool nested);
    QRectF menuItemRect() const { return menuItemRect_; }
    QRectF menuIconRect() const { return menuIconRect_; }

    // The state the skin takes now; the frame asks for it again at each pass.
    Q_INVOKABLE QString getCurrentSkinState() const;
    Q_INVOKABLE void refreshSkinState() { updateSkinState(); }

    // Replaces whatever the overlay holds by `page` (nullptr: empties it).
    Q_INVOKABLE void setPage(QQuickItem* page);
    Q_INVOKABLE QQuickItem* page() const { return page_; }

    // The handlers a page wires its own buttons to.
    Q_INVOKABLE void quitButton_clickHandler();
    Q_INVOKABLE void prevButton_clickHandler();
    Q_INVOKABLE void nextButton_clickHandler();

signals:
    void menuChanged();
    void settingHeightChanged();
    void settingXChanged();
    void settingYChanged();
    void offsetActionGroupChanged();
    void searchHeightChanged();
    void searchXChanged();
    void searchYChanged();
    void hasPageChanged();
    void nestedChanged();
    void menuItemRectChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    QString currentSkinState() const override { return getCurrentSkinState(); }
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void onQuitClicked() { quitButton_clickHandler(); }

private:
    void onSwipe(int offsetX, int offsetY);
    void watchMenu();
    void watchMenuItem();
    void updateMenuItemRect();
    void watchSwipes();
    void dispatchOwn(const QString& type);
    static void assign(qreal& field, qreal v, TutorialViewBase* self,
                       void (TutorialViewBase::*signal)());

    // Held as an item: the bar may be on its way out when it moves.
    QPointer<QQuickItem> menu_;
    qreal settingHeight_ = UNSET;
    qreal settingX_ = UNSET;
    qreal settingY_ = UNSET;
    qreal offsetActionGroup_ = UNSET;
    qreal searchHeight_ = UNSET;
    qreal searchX_ = UNSET;
    qreal searchY_ = UNSET;
    QPointer<QObject> quitButton_;
    QPointer<QQuickItem> page_;
    bool hasPage_ = false;
    bool nested_ = false;
    QRectF menuItemRect_;
    QRectF menuIconRect_;
    QMetaObject::Connection iconWatch_;
    QList<QMetaObject::Connection> menuWatch_;
    GeometryWatch* menuItemWatch_ = nullptr;
    QPointer<ui::SwipeDetector> swipes_;
    quint64 swipeTarget_ = 0;
};

}  // namespace nimbi::components
