#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariantMap>
#include <limits>

class QQuickItem;

namespace nimbi::components {

// The layout pass of the tutorial pages, apart from the pages themselves so
// that its numbers can be checked: where each copy, picture, text and button
// of a page goes, given the page's size, the menu and where the active screen's
// action-bar buttons stand.
//
// Every value is in the page's coordinates (the window's). A constraint that is
// NaN is not applied: the element keeps the place and size its page declares.
// A NaN input (a button the screen does not have) makes every constraint
// computed from it NaN, so it is left out too.
//
// The copies lie over the real controls. The texts get regions of the page
// that nothing else takes and that never meet, whatever the window's size: on
// a phone the screen's button and its text above the row of the previous,
// quit and next buttons (across the middle), the tab's texts below it, over
// the picture that points down at the tab; on the desktop that row along the
// bottom, the tab's label and texts in the left half, beside the menu's
// column, and the button's text in the right half. The page fits each text
// into its region (smaller type where a language needs more room).
//
// The menu's button for the page's tab is given by its real rectangle when the
// menu has laid it out (`tab`); the pass then counts from that button, wherever
// the menu's skin puts it. Without it the pass counts every menu button as one
// menu thickness wide from the menu's start (index × thickness).
class TutorialLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();

    enum class Page { SuiviExpe, InfoPro, InfoDesti, InfoReseau };

    // Constraints of one element, as a page declares them: distances from the
    // page's edges, a size and horizontal centring.
    struct Place {
        qreal left = NaN, right = NaN, top = NaN, bottom = NaN;
        qreal width = NaN, height = NaN;
        bool horizontalCenter = false;

        // Where the element goes in a page of `page` size, starting from the
        // place it has (`declared`): the size first, then left, right or
        // centring for x, top or bottom for y.
        QRectF resolve(const QSizeF& page, const QRectF& declared) const;
        QVariantMap toMap() const;
    };

    struct Contract {
        qreal settingHeight = NaN, settingX = NaN, settingY = NaN, offsetActionGroup = NaN;
        qreal searchHeight = NaN, searchX = NaN, searchY = NaN;
    };

    // The pictures that point at the tab: their names (the files under
    // qrc:/Nimbi/Components/tutorial) and where their tip is, as a share of
    // their size.
    static constexpr const char* ARROW_DOWN_LEFT = "arrow_down_left";
    static constexpr const char* ARROW_DOWN_RIGHT = "arrow_down_right";
    static constexpr const char* ARROW_LEFT = "arrow_left";
    static constexpr const char* ARROW_UP = "arrow_up";
    static constexpr const char* ARROW_UP_RIGHT = "arrow_up_right";
    static QPointF tipOf(const QString& arrow);
    // The drawing's own size (the viewBox of its file).
    Q_INVOKABLE static QSizeF pictureSize(const QString& arrow);

    struct MobileInput {
        Page page = Page::SuiviExpe;
        qreal width = 0, height = 0;  // the page's (the window's)
        bool hasMenu = false;         // false: nothing is placed
        qreal menuHeight = 0;         // m, the strip's thickness
        int index = 0;                // i, the menu's selected index
        QRectF tab;                   // the selected menu button; null when not known
        Contract contract;
        QSizeF actionPicture, menuPicture;  // as drawn
        // Where the action picture stands when the contract does not place it.
        QRectF actionPictureDeclared;
        qreal navButtonWidth = 60;  // the previous and next buttons'
        qreal quitWidth = 0;        // the quit button's own (its label's)
        // Handwriting styles: a phone held in portrait with a stage at least
        // 480 device pixels wide.
        bool mobile = false, portrait = false;
        qreal stageDeviceWidth = 0;
    };
    struct MobilePlan {
        bool placed = false;
        Place actionCopy, actionPicture, actionText, prevButton, nextButton, menuPicture, tabTexts,
            quitButton, menuCopy;
        // The picture that points down at the tab, from the side the texts are on.
        QString menuArrow = QLatin1String(ARROW_DOWN_RIGHT);
        bool handwriting = false;
    };

    struct DesktopInput {
        Page page = Page::SuiviExpe;
        qreal width = 0, height = 0;
        bool hasMenu = false, hasSelectedItem = false;
        qreal menuWidth = 0;    // mw
        qreal rowHeight = 0;    // r, of the menu's column
        int index = 0;          // i
        QRectF tab;             // the selected menu button; null when not known
        QRectF icon;            // the icon it draws; null when not known
        QRectF actionPicture;   // where the page put the picture by the button's copy
        qreal barHeight = 0;    // the action bar's, along the top
        qreal labelHeight = 0;  // one line of the tab's label
        qreal navButtonWidth = 60, quitWidth = 0;
    };
    struct DesktopPlan {
        bool placed = false;
        // The icon copy (the group), the tab's label, the picture pointing at
        // the tab, and the texts.
        Place menuGroup, groupLabel, menuPicture, menuText, actionText, prevButton, nextButton,
            quitButton;
    };

    explicit TutorialLayout(QObject* parent = nullptr) : QObject(parent) {}

    static MobilePlan mobile(const MobileInput& in);
    static DesktopPlan desktop(const DesktopInput& in);
    static bool handwritingFor(bool mobile, bool portrait, qreal stageDeviceWidth);

    // For the pages: the input's fields by name (page: "SuiviExpe", "InfoPro",
    // "InfoDesti", "InfoReseau"; tab, icon, actionPicture...: rects, or
    // absent); the answer holds "placed", "handwriting", "menuArrow" and one
    // place per element, by role name.
    Q_INVOKABLE QVariantMap mobilePass(const QVariantMap& in) const;
    Q_INVOKABLE QVariantMap desktopPass(const QVariantMap& in) const;
    // Puts `item` where `place` (a place of a pass) says, starting from the
    // place its page declares for it (`declared`: x, y, width, height; a
    // missing one is taken from the item as it stands).
    Q_INVOKABLE void apply(QQuickItem* item, const QVariantMap& place,
                           const QVariantMap& declared = {}) const;
};

}  // namespace nimbi::components
