#include "components/TutorialLayout.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace nimbi::components {

namespace {

using Page = TutorialLayout::Page;
using Place = TutorialLayout::Place;

bool known(qreal v) {
    return !std::isnan(v);
}

Page pageNamed(const QString& name) {
    if (name == QLatin1String("InfoPro")) return Page::InfoPro;
    if (name == QLatin1String("InfoDesti")) return Page::InfoDesti;
    if (name == QLatin1String("InfoReseau")) return Page::InfoReseau;
    return Page::SuiviExpe;
}

qreal number(const QVariantMap& in, const char* key, qreal fallback = TutorialLayout::NaN) {
    const auto it = in.constFind(QLatin1String(key));
    if (it == in.constEnd() || !it->isValid() || it->isNull()) return fallback;
    bool ok = false;
    const qreal v = it->toDouble(&ok);
    return ok ? v : fallback;
}

QSizeF sizeOf(const QVariantMap& in, const char* key) {
    const QVariant v = in.value(QLatin1String(key));
    if (v.canConvert<QSizeF>()) return v.toSizeF();
    return {};
}

QRectF rectOf(const QVariantMap& in, const char* key) {
    const QVariant v = in.value(QLatin1String(key));
    if (!v.isValid() || v.isNull()) return {};
    const QRectF r = v.toRectF();
    return known(r.x()) && known(r.y()) && r.width() > 0 && r.height() > 0 ? r : QRectF();
}

}  // namespace

QRectF Place::resolve(const QSizeF& page, const QRectF& declared) const {
    const qreal w = known(width) ? width : declared.width();
    const qreal h = known(height) ? height : declared.height();
    qreal x = declared.x();
    if (known(left))
        x = left;
    else if (known(right))
        x = page.width() - right - w;
    else if (horizontalCenter)
        x = (page.width() - w) / 2;
    qreal y = declared.y();
    if (known(top))
        y = top;
    else if (known(bottom))
        y = page.height() - bottom - h;
    return {x, y, w, h};
}

QVariantMap Place::toMap() const {
    QVariantMap m;
    auto put = [&m](const char* key, qreal v) {
        if (known(v)) m.insert(QLatin1String(key), v);
    };
    put("left", left);
    put("right", right);
    put("top", top);
    put("bottom", bottom);
    put("width", width);
    put("height", height);
    m.insert(QStringLiteral("horizontalCenter"), horizontalCenter);
    return m;
}

bool TutorialLayout::handwritingFor(bool mobile, bool portrait, qreal stageDeviceWidth) {
    return mobile && portrait && stageDeviceWidth >= 480;
}

QPointF TutorialLayout::tipOf(const QString& arrow) {
    // From the drawings: arrow_down_left.svg and arrow_down_right.svg are 80 x
    // 90 with their tips at (10, 84) and (70, 84); arrow_left.svg is 90 x 60
    // with its tip at (8, 40).
    if (arrow == QLatin1String(ARROW_DOWN_LEFT)) return {10.0 / 80, 84.0 / 90};
    if (arrow == QLatin1String(ARROW_LEFT)) return {8.0 / 90, 40.0 / 60};
    return {70.0 / 80, 84.0 / 90};
}

QSizeF TutorialLayout::pictureSize(const QString& arrow) {
    if (arrow == QLatin1String(ARROW_LEFT)) return {90, 60};
    if (arrow == QLatin1String(ARROW_UP)) return {20, 80};
    if (arrow == QLatin1String(ARROW_UP_RIGHT)) return {90, 80};
    return {80, 90};  // the two arrows pointing down
}

namespace {

// Room between the regions, and between a text and the edge of the page.
constexpr qreal GAP = 10;

// The row of the previous, quit and next buttons across `left` to `right`, at
// `top`, `height` high: the quit button as wide as its label wants, at least
// two fifths of the row, never over the other two.
void navigationRow(qreal left, qreal right, qreal top, qreal height, qreal navWidth,
                   qreal quitWidth, Place& prev, Place& next, Place& quit) {
    prev.left = left + GAP;
    prev.top = top;
    prev.height = height;
    next.right = GAP;  // from the page's right edge
    next.top = top;
    next.height = height;
    const qreal room = std::max<qreal>(0, right - left - 2 * (2 * GAP + navWidth));
    quit.width = std::min(room, std::max(quitWidth, (right - left) * 0.4));
    quit.left = left + (right - left - quit.width) / 2;
    quit.top = top;
    quit.height = height;
}

// A region from `top` to `bottom`, never of a negative height.
void region(Place& p, qreal left, qreal width, qreal top, qreal bottom) {
    p.left = left;
    p.width = std::max<qreal>(0, width);
    p.top = top;
    p.height = std::max<qreal>(0, bottom - top);
}

}  // namespace

TutorialLayout::MobilePlan TutorialLayout::mobile(const MobileInput& in) {
    MobilePlan plan;
    if (!in.hasMenu) return plan;
    plan.placed = true;
    const qreal w = in.width, h = in.height, m = in.menuHeight;
    const Contract& c = in.contract;
    const bool tracking = in.page == Page::SuiviExpe;
    const bool tabKnown = !in.tab.isNull();
    // The tab's button: its left edge, width and vertical centre (from the
    // page's bottom), and the menu strip's top (from the page's bottom).
    const qreal tabLeft = tabKnown ? in.tab.x() : m * in.index;
    const qreal tabWidth = tabKnown ? in.tab.width() : m;
    const qreal tabMiddle = tabKnown ? h - in.tab.center().y() : m / 2;
    const qreal stripTop = h - (tabKnown ? in.tab.y() : h - h / 10);

    // The copy of the action-bar button, over the real one.
    const qreal bx = tracking ? c.searchX : c.settingX;
    const qreal by = tracking ? c.searchY : c.settingY;
    const qreal bh = tracking ? c.searchHeight : c.settingHeight;
    plan.actionCopy.left = bx + c.offsetActionGroup;
    plan.actionCopy.top = by;
    plan.actionCopy.width = bh;
    plan.actionCopy.height = bh;

    // Its picture, under the search button or to the left of the gear.
    if (tracking) {
        plan.actionPicture.top = c.searchHeight + 5;
        plan.actionPicture.left = c.offsetActionGroup + c.searchX + 10;
    } else {
        plan.actionPicture.right = c.settingHeight + 10;
        plan.actionPicture.top = c.settingHeight / 2;
    }
    const QRectF picture = plan.actionPicture.resolve(
        {w, h}, QRectF(in.actionPictureDeclared.topLeft(), in.actionPicture));

    // The buttons across the middle.
    const qreal navHeight = h / 10;
    const qreal navTop = h / 2 - navHeight / 2;
    navigationRow(0, w, navTop, navHeight, in.navButtonWidth, in.quitWidth, plan.prevButton,
                  plan.nextButton, plan.quitButton);

    // The button's text, between its picture and the buttons.
    region(plan.actionText, GAP, w - 2 * GAP, picture.bottom() + 4, navTop - GAP);

    // The picture that points down at the tab, its tip on the middle of the
    // tab's top edge, from the side of the page where there is more room.
    const qreal tabCentre = tabLeft + tabWidth / 2;
    plan.menuArrow = QLatin1String(tabCentre < w / 2 ? ARROW_DOWN_LEFT : ARROW_DOWN_RIGHT);
    const QPointF tip = tipOf(plan.menuArrow);
    const qreal pw = in.menuPicture.width(), ph = in.menuPicture.height();
    plan.menuPicture.left =
        std::clamp<qreal>(tabCentre - tip.x() * pw, 0, std::max<qreal>(0, w - pw));
    plan.menuPicture.top = h - stripTop - 3 - tip.y() * ph;

    // The tab's texts, between the buttons and that picture.
    region(plan.tabTexts, GAP, w - 2 * GAP, navTop + navHeight + GAP, plan.menuPicture.top - 4);

    // The tab's white icon, centred on the strip inside the tab's button.
    switch (in.page) {
        case Page::SuiviExpe:
            plan.menuCopy.width = plan.menuCopy.height = 0.7 * m;
            plan.menuCopy.left = tabLeft + plan.menuCopy.width / 4;
            break;
        case Page::InfoPro:
            plan.menuCopy.width = plan.menuCopy.height = 0.6 * m;
            plan.menuCopy.left = tabLeft + plan.menuCopy.width / 3;
            break;
        case Page::InfoDesti:
        case Page::InfoReseau:
            plan.menuCopy.width = 0.72 * m;
            plan.menuCopy.height = 0.5 * m;
            plan.menuCopy.left = tabLeft + plan.menuCopy.width / 4;
            break;
    }
    plan.menuCopy.bottom = tabMiddle - plan.menuCopy.height / 2;

    plan.handwriting = handwritingFor(in.mobile, in.portrait, in.stageDeviceWidth);
    return plan;
}

TutorialLayout::DesktopPlan TutorialLayout::desktop(const DesktopInput& in) {
    DesktopPlan plan;
    if (!in.hasMenu || !in.hasSelectedItem) return plan;
    plan.placed = true;
    const qreal w = in.width, h = in.height, mw = in.menuWidth;
    // The tab's row: the selected button's own, or index × row height.
    const QRectF row =
        in.tab.isNull() ? QRectF(0, in.rowHeight * in.index, mw, in.rowHeight) : in.tab;

    // The icon copy over the real icon; without it, the middle three fifths
    // of the button, as the menu draws its icons.
    const QRectF icon = in.icon.isNull() ? QRectF(row.center().x() - 0.3 * row.width(),
                                                  row.center().y() - 0.3 * row.height(),
                                                  0.6 * row.width(), 0.6 * row.height())
                                         : in.icon;
    plan.menuGroup.left = icon.x();
    plan.menuGroup.top = icon.y();
    plan.menuGroup.width = icon.width();
    plan.menuGroup.height = icon.height();

    // The buttons along the bottom of the screen's side.
    const qreal navHeight = std::min<qreal>(60, h / 10);
    const qreal navTop = h - GAP - navHeight;
    navigationRow(mw, w, navTop, navHeight, in.navButtonWidth, in.quitWidth, plan.prevButton,
                  plan.nextButton, plan.quitButton);

    // Two halves beside the menu: the tab's on the left, the button's on the right.
    const qreal half = mw + (w - mw) / 2;
    const qreal top = in.barHeight + GAP;

    // The picture points left at the tab, its tip just off the menu's edge
    // on the row's middle; the label follows it on the same line.
    const qreal ah = std::clamp<qreal>(row.height() * 0.8, 24, 60), aw = ah * 1.5;
    const QPointF tip = tipOf(QLatin1String(ARROW_LEFT));
    plan.menuPicture.left = mw + 4 - tip.x() * aw;
    plan.menuPicture.top = row.center().y() - tip.y() * ah;
    plan.menuPicture.width = aw;
    plan.menuPicture.height = ah;
    const qreal labelLeft = plan.menuPicture.left + aw + 4;
    const qreal columnWidth = half - GAP / 2 - labelLeft;
    plan.groupLabel.left = labelLeft;
    plan.groupLabel.top = std::max(top, row.center().y() - in.labelHeight / 2);
    plan.groupLabel.width = std::max<qreal>(0, columnWidth);
    // Its text below the label, or above it when there is little room below
    // (six lines of the label's type) and more above.
    const qreal labelBottom = plan.groupLabel.top + in.labelHeight;
    const qreal below = navTop - GAP - (labelBottom + 4);
    const qreal above = plan.groupLabel.top - 4 - top;
    if (below >= std::min(above, 6 * in.labelHeight))
        region(plan.menuText, labelLeft, columnWidth, labelBottom + 4, navTop - GAP);
    else
        region(plan.menuText, labelLeft, columnWidth, top, plan.groupLabel.top - 4);

    // The button's text, under the picture by the button's copy.
    const qreal textTop = in.actionPicture.isNull() ? top : in.actionPicture.bottom() + 4;
    region(plan.actionText, half + GAP / 2, w - GAP - (half + GAP / 2), textTop, navTop - GAP);
    return plan;
}

QVariantMap TutorialLayout::mobilePass(const QVariantMap& in) const {
    MobileInput input;
    input.page = pageNamed(in.value(QStringLiteral("page")).toString());
    input.width = number(in, "width", 0);
    input.height = number(in, "height", 0);
    input.hasMenu = in.value(QStringLiteral("hasMenu")).toBool();
    input.menuHeight = number(in, "menuHeight", 0);
    input.index = in.value(QStringLiteral("index")).toInt();
    input.tab = rectOf(in, "tab");
    input.contract.settingHeight = number(in, "settingHeight");
    input.contract.settingX = number(in, "settingX");
    input.contract.settingY = number(in, "settingY");
    input.contract.offsetActionGroup = number(in, "offsetActionGroup");
    input.contract.searchHeight = number(in, "searchHeight");
    input.contract.searchX = number(in, "searchX");
    input.contract.searchY = number(in, "searchY");
    input.actionPicture = sizeOf(in, "actionPicture");
    input.menuPicture = sizeOf(in, "menuPicture");
    input.actionPictureDeclared = in.value(QStringLiteral("actionPictureDeclared")).toRectF();
    input.navButtonWidth = number(in, "navButtonWidth", 60);
    input.quitWidth = number(in, "quitWidth", 0);
    input.mobile = in.value(QStringLiteral("mobile")).toBool();
    input.portrait = in.value(QStringLiteral("portrait")).toBool();
    input.stageDeviceWidth = number(in, "stageDeviceWidth", 0);
    const MobilePlan plan = mobile(input);
    return {{QStringLiteral("placed"), plan.placed},
            {QStringLiteral("handwriting"), plan.handwriting},
            {QStringLiteral("menuArrow"), plan.menuArrow},
            {QStringLiteral("actionCopy"), plan.actionCopy.toMap()},
            {QStringLiteral("actionPicture"), plan.actionPicture.toMap()},
            {QStringLiteral("actionText"), plan.actionText.toMap()},
            {QStringLiteral("prevButton"), plan.prevButton.toMap()},
            {QStringLiteral("nextButton"), plan.nextButton.toMap()},
            {QStringLiteral("menuPicture"), plan.menuPicture.toMap()},
            {QStringLiteral("tabTexts"), plan.tabTexts.toMap()},
            {QStringLiteral("quitButton"), plan.quitButton.toMap()},
            {QStringLiteral("menuCopy"), plan.menuCopy.toMap()}};
}

QVariantMap TutorialLayout::desktopPass(const QVariantMap& in) const {
    DesktopInput input;
    input.page = pageNamed(in.value(QStringLiteral("page")).toString());
    input.width = number(in, "width", 0);
    input.height = number(in, "height", 0);
    input.hasMenu = in.value(QStringLiteral("hasMenu")).toBool();
    input.hasSelectedItem = in.value(QStringLiteral("hasSelectedItem")).toBool();
    input.menuWidth = number(in, "menuWidth", 0);
    input.rowHeight = number(in, "rowHeight", 0);
    input.index = in.value(QStringLiteral("index")).toInt();
    input.tab = rectOf(in, "tab");
    input.icon = rectOf(in, "icon");
    input.actionPicture = rectOf(in, "actionPicture");
    input.barHeight = number(in, "barHeight", 0);
    input.labelHeight = number(in, "labelHeight", 0);
    input.navButtonWidth = number(in, "navButtonWidth", 60);
    input.quitWidth = number(in, "quitWidth", 0);
    const DesktopPlan plan = desktop(input);
    return {{QStringLiteral("placed"), plan.placed},
            {QStringLiteral("menuGroup"), plan.menuGroup.toMap()},
            {QStringLiteral("groupLabel"), plan.groupLabel.toMap()},
            {QStringLiteral("menuPicture"), plan.menuPicture.toMap()},
            {QStringLiteral("menuText"), plan.menuText.toMap()},
            {QStringLiteral("actionText"), plan.actionText.toMap()},
            {QStringLiteral("prevButton"), plan.prevButton.toMap()},
            {QStringLiteral("nextButton"), plan.nextButton.toMap()},
            {QStringLiteral("quitButton"), plan.quitButton.toMap()}};
}

void TutorialLayout::apply(QQuickItem* item, const QVariantMap& place,
                           const QVariantMap& declared) const {
    if (!item) return;
    Place p;
    p.left = number(place, "left");
    p.right = number(place, "right");
    p.top = number(place, "top");
    p.bottom = number(place, "bottom");
    p.width = number(place, "width");
    p.height = number(place, "height");
    p.horizontalCenter = place.value(QStringLiteral("horizontalCenter")).toBool();
    const QRectF from(number(declared, "x", item->x()), number(declared, "y", item->y()),
                      number(declared, "width", item->width()),
                      number(declared, "height", item->height()));
    QQuickItem* parent = item->parentItem();
    const QSizeF page = parent ? parent->size() : QSizeF();
    const QRectF to = p.resolve(page, from);
    // Only what changes is written, so that a text keeps its own height.
    if (to.width() != item->width()) item->setWidth(to.width());
    if (to.height() != item->height()) item->setHeight(to.height());
    item->setPosition(to.topLeft());
}

}  // namespace nimbi::components
