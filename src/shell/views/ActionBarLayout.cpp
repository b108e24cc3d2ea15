/*
 * Divides a bar's width by plain arithmetic, without touching any visual item. compute() unpacks a
 * map from QML into an Input, runs layout() and packs the Result into a map again. layout() places
 * the navigation and action groups first, then gives the width left over to the title group or,
 * failing that, to the title text.
 */
#include "shell/views/ActionBarLayout.h"

#include <algorithm>
#include <cmath>

namespace nimbi::shell {

namespace {
// To the nearest integer, halves upwards.
qreal roundHalfUp(qreal v) {
    // Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3.
    return std::floor(v + 0.5);
}
}  // namespace

ActionBarLayout::Result ActionBarLayout::layout(const Input& in) {
    Result out;
    const qreal L = in.paddingLeft, R = in.paddingRight, T = in.paddingTop, B = in.paddingBottom;
    // Paddings taller than the bar give a height of 0, not a negative one.
    const qreal C = std::max<qreal>(0, in.height - T - B);
    // N and A stay 0 for a hidden group, so the width sums below need no separate cases.
    qreal N = 0, A = 0, x = L, X = in.width;
    if (in.navigationShown) {
        N = in.navigationWidth;
        out.navigation = QRectF(L, T, N, C);
        x = L + N;
    }
    if (in.actionShown) {
        A = in.actionWidth;
        X = in.width - A - R;
        out.action = QRectF(X, T, A, C);
    }
    qreal w = in.width - N - A - L - R;
    // Groups placed above stay in the result; only the title is left out.
    if (w <= 0) return out;  // no room: no title at all
    if (in.titleContentShown) {
        out.titleGroupShown = true;
        out.titleGroup = QRectF(x, T, w, C);
        return out;
    }

    const qreal p = in.titlePaddingLeft, q = in.titlePaddingRight;
    const qreal y = roundHalfUp((C - in.titleHeight) / 2) + T;
    // Paddings that use up the room leave a title that counts as shown but has no width.
    if (w - p - q <= 0) {
        x = 0;
        w = 0;
    } else if (in.titleAlign == QLatin1String("center")) {
        // Centred on the whole bar, pushed aside by the groups it would overlap.
        w = in.titleWidth;
        x = roundHalfUp((in.width - w) / 2);
        // left and right are the overlaps with each side, title paddings included. With width 320,
        // N 60, A 40, p and q 10, no bar paddings and a title 240 wide, x is 40, left 30 and right
        // 10: both sides collide, so the title fills the gap, x 70 and w 200.
        const qreal left = N + p - x;
        qreal right = x + w + q - X;
        if (left > 0 && right > 0) {
            x = N + p;
            w = in.width - N - A - p - q;
        } else if (left > 0 || right > 0) {
            // Only one side collides: the title moves away from it, but never left of N + p, and
            // is cut if it then hits the other side. In the same bar a title 210 wide starts at 55
            // with left 15; it moves to 70, overlaps the right by 10 and shrinks to 200.
            if (left > 0)
                x += left;
            else
                x = std::max(x - right, N + p);
            right = x + w + q - X;
            if (right > 0) w -= right;
        }
    } else {
        // Other alignments, "right" included, get the whole room less the paddings, whatever the
        // title's own width.
        x += p;
        w -= p + q;
    }
    if (w < 0) w = 0;
    out.titleShown = true;
    out.title = QRectF(x, y, w, in.realTextHeight);
    return out;
}

qreal ActionBarLayout::contentHeightFor(int densityClass) {
    // Only exact matches count: any class other than 320 and 240 gets the smallest value.
    return densityClass == 320 ? 86 : densityClass == 240 ? 65 : 43;
}

qreal ActionBarLayout::titlePaddingFor(int densityClass) {
    return densityClass == 320 ? 26 : densityClass == 240 ? 20 : 13;
}

QVariantMap ActionBarLayout::compute(const QVariantMap& m) const {
    Input in;
    // A missing key yields an invalid QVariant, which reads as 0, so the caller may leave out
    // fields that are zero.
    auto num = [&m](const char* k) { return m.value(QLatin1String(k)).toReal(); };
    in.width = num("width");
    in.height = num("height");
    in.paddingLeft = num("paddingLeft");
    in.paddingRight = num("paddingRight");
    in.paddingTop = num("paddingTop");
    in.paddingBottom = num("paddingBottom");
    in.navigationShown = m.value(QStringLiteral("navigationShown")).toBool();
    in.navigationWidth = num("navigationWidth");
    in.actionShown = m.value(QStringLiteral("actionShown")).toBool();
    in.actionWidth = num("actionWidth");
    in.titleContentShown = m.value(QStringLiteral("titleContentShown")).toBool();
    in.titlePaddingLeft = num("titlePaddingLeft");
    in.titlePaddingRight = num("titlePaddingRight");
    in.titleAlign = m.value(QStringLiteral("titleAlign"), QStringLiteral("left")).toString();
    in.titleWidth = num("titleWidth");
    in.titleHeight = num("titleHeight");
    in.realTextHeight = num("realTextHeight");
    const Result r = layout(in);
    return {{QStringLiteral("navigation"), r.navigation},
            {QStringLiteral("action"), r.action},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("titleShown"), r.titleShown},
            {QStringLiteral("titleGroup"), r.titleGroup},
            {QStringLiteral("titleGroupShown"), r.titleGroupShown}};
}

}  // namespace nimbi::shell
