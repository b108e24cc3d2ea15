#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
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
    // page's edges, a size, horizontal centring and a mirror (scale -1 about
    // the element's own left or top edge).
    struct Place {
        qreal left = NaN, right = NaN, top = NaN, bottom = NaN;
        qreal width = NaN, height = NaN;
        bool horizontalCenter = false;
        qreal scaleX = 1, scaleY = 1;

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

    struct MobileInput {
        Page page = Page::SuiviExpe;
        qreal width = 0, height = 0;  // the page's (the window's)
        bool hasMenu = false;         // false: nothing is placed
        qreal menuHeight = 0;         // m, the strip's thickness
        int index = 0;                // i, the menu's selected index
        QRectF tab;                   // the selected menu button; null when not known
        Contract contract;
        QSizeF actionPicture, menuPicture;  // natural sizes
        // Handwriting styles: a phone held in portrait with a stage at least
        // 480 device pixels wide.
        bool mobile = false, portrait = false;
        qreal stageDeviceWidth = 0;
    };
    struct MobilePlan {
        bool placed = false;
        Place actionCopy, actionPicture, actionText, prevButton, nextButton, menuPicture, tabTexts,
            quitButton, menuCopy;
        bool handwriting = false;
    };

    struct DesktopInput {
        Page page = Page::SuiviExpe;
        qreal width = 0, height = 0;
        bool hasMenu = false, hasSelectedItem = false, hasMenuPicture = true;
        qreal menuWidth = 0;  // mw
        qreal rowHeight = 0;  // r, of the menu's column
        int index = 0;        // i
        QRectF tab;           // the selected menu button; null when not known
        QSizeF actionPicture, menuPicture;
        qreal groupLabelHeight = 0;  // the menu item copy's label
    };
    struct DesktopPlan {
        bool placed = false;
        Place actionText, menuGroup, menuPicture, menuText;
    };

    explicit TutorialLayout(QObject* parent = nullptr) : QObject(parent) {}

    static MobilePlan mobile(const MobileInput& in);
    static DesktopPlan desktop(const DesktopInput& in);
    static bool handwritingFor(bool mobile, bool portrait, qreal stageDeviceWidth);

    // For the pages: the input's fields by name (page: "SuiviExpe", "InfoPro",
    // "InfoDesti", "InfoReseau"; tab: a rect, or absent); the answer holds
    // "placed", "handwriting" and one place per element, by role name.
    Q_INVOKABLE QVariantMap mobilePass(const QVariantMap& in) const;
    Q_INVOKABLE QVariantMap desktopPass(const QVariantMap& in) const;
    // Puts `item` where `place` (a place of a pass) says, starting from the
    // place its page declares for it (`declared`: x, y, width, height; a
    // missing one is taken from the item as it stands). The mirror is the
    // page's to draw (scaleX, scaleY of the place).
    Q_INVOKABLE void apply(QQuickItem* item, const QVariantMap& place,
                           const QVariantMap& declared = {}) const;
};

}  // namespace nimbi::components
