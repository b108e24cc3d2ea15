#include "components/TutorialLayout.h"

#include <QQuickItem>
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
    m.insert(QStringLiteral("scaleX"), scaleX);
    m.insert(QStringLiteral("scaleY"), scaleY);
    return m;
}

bool TutorialLayout::handwritingFor(bool mobile, bool portrait, qreal stageDeviceWidth) {
    return mobile && portrait && stageDeviceWidth >= 480;
}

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
    const qreal stripTop = tabKnown ? h - in.tab.y() : h / 10;

    // The copy of the action-bar button, over the real one.
    const qreal bx = tracking ? c.searchX : c.settingX;
    const qreal by = tracking ? c.searchY : c.settingY;
    const qreal bh = tracking ? c.searchHeight : c.settingHeight;
    plan.actionCopy.left = bx + c.offsetActionGroup;
    plan.actionCopy.top = by;
    plan.actionCopy.width = bh;
    plan.actionCopy.height = bh;

    if (tracking) {
        plan.actionPicture.top = c.searchHeight + 5;
        plan.actionPicture.left = c.offsetActionGroup + c.searchX + 10;
    } else {
        plan.actionPicture.right = c.settingHeight + 10;
        plan.actionPicture.top = c.settingHeight / 2;
    }

    plan.actionText.width = w / 2;
    plan.actionText.right = 10;
    plan.actionText.top =
        tracking ? c.searchHeight + in.actionPicture.height() + 10 : in.actionPicture.height() + 10;

    plan.prevButton.left = 10;
    plan.prevButton.top = h / 2;
    plan.prevButton.height = h / 10;
    plan.nextButton.right = 10;
    plan.nextButton.top = h / 2;
    plan.nextButton.height = h / 10;

    const qreal pw = in.menuPicture.width(), ph = in.menuPicture.height();
    switch (in.page) {
        case Page::SuiviExpe:
            plan.menuPicture.left = tabLeft + tabWidth + 5;
            plan.menuPicture.bottom = 5;
            break;
        case Page::InfoPro:
        case Page::InfoDesti:
            plan.menuPicture.left = tabLeft - pw * 0.5;
            plan.menuPicture.bottom = stripTop + 5;
            break;
        case Page::InfoReseau:
            // Mirrored about its left edge: it spans the same room as the others.
            plan.menuPicture.scaleX = -1;
            plan.menuPicture.left = tabLeft + pw * 0.5;
            plan.menuPicture.bottom = stripTop + 5;
            break;
    }

    plan.tabTexts.width = w / 2;
    if (tracking) {
        plan.tabTexts.bottom = h / 10;
    } else {
        plan.tabTexts.bottom = h / 10 + ph;
        plan.tabTexts.horizontalCenter = true;
    }

    plan.quitButton.bottom = 10;
    plan.quitButton.height = h / 10;
    if (in.page == Page::InfoPro || in.page == Page::InfoDesti)
        plan.quitButton.left = 10;
    else
        plan.quitButton.right = 10;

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
    if (!in.hasMenu || !in.hasSelectedItem || !in.hasMenuPicture) return plan;
    plan.placed = true;
    const qreal w = in.width, mw = in.menuWidth;
    const bool tracking = in.page == Page::SuiviExpe;
    // The row's top: the selected button's own top, less the 40 the column is
    // counted from; without the button, index × row height.
    const qreal row = in.tab.isNull() ? in.rowHeight * in.index : in.tab.y() - 40;
    const qreal middle = in.tab.isNull() ? mw / 2 : in.tab.center().x();

    plan.actionText.width = w / 2;
    plan.actionText.top = in.actionPicture.height() + 10;
    if (tracking)
        plan.actionText.horizontalCenter = true;
    else
        plan.actionText.right = 10;

    Place& group = plan.menuGroup;
    group.height = 0.5 * mw;
    group.width = 0.72 * mw;
    group.left = middle - group.width / 2;
    group.top = row + group.height / 4 + (in.page == Page::InfoPro ? 42 : 40);

    const qreal ph = in.menuPicture.height();
    plan.menuText.width = w / 2;
    switch (in.page) {
        case Page::SuiviExpe:
            plan.menuPicture.left = 5;
            plan.menuPicture.top = row + 40 + group.height + in.groupLabelHeight;
            plan.menuText.left = 20;
            plan.menuText.top = row + ph + 40 + group.height + in.groupLabelHeight;
            break;
        case Page::InfoPro:
            plan.menuPicture.left = mw + 5;
            plan.menuPicture.top = row - ph / 2 + 40;
            plan.menuText.horizontalCenter = true;
            plan.menuText.top = row - ph;
            break;
        case Page::InfoDesti:
        case Page::InfoReseau:
            // Mirrored about its top edge: it rises from the row's top.
            plan.menuPicture.scaleY = -1;
            plan.menuPicture.left = mw + 5;
            plan.menuPicture.top = row + 40;
            plan.menuText.horizontalCenter = true;
            plan.menuText.top = row + ph + 40;
            break;
    }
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
    input.mobile = in.value(QStringLiteral("mobile")).toBool();
    input.portrait = in.value(QStringLiteral("portrait")).toBool();
    input.stageDeviceWidth = number(in, "stageDeviceWidth", 0);
    const MobilePlan plan = mobile(input);
    return {{QStringLiteral("placed"), plan.placed},
            {QStringLiteral("handwriting"), plan.handwriting},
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
    input.hasMenuPicture = in.value(QStringLiteral("hasMenuPicture"), true).toBool();
    input.menuWidth = number(in, "menuWidth", 0);
    input.rowHeight = number(in, "rowHeight", 0);
    input.index = in.value(QStringLiteral("index")).toInt();
    input.tab = rectOf(in, "tab");
    input.actionPicture = sizeOf(in, "actionPicture");
    input.menuPicture = sizeOf(in, "menuPicture");
    input.groupLabelHeight = number(in, "groupLabelHeight", 0);
    const DesktopPlan plan = desktop(input);
    return {{QStringLiteral("placed"), plan.placed},
            {QStringLiteral("actionText"), plan.actionText.toMap()},
            {QStringLiteral("menuGroup"), plan.menuGroup.toMap()},
            {QStringLiteral("menuPicture"), plan.menuPicture.toMap()},
            {QStringLiteral("menuText"), plan.menuText.toMap()}};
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
