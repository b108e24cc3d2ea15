/*
 * Builds drop-shadow descriptions from fixed numbers and converts them to maps for QML. Each
 * preset function goes through preset(), and toVariantMap() adds the x and y offsets worked out
 * from distance and angle. Nothing is shared or cached; each call returns a fresh value.
 */
#include "shell/theme/NimbiFilterUtils.h"

#include <QColor>

#include <cmath>
#include <numbers>

namespace nimbi::shell {

namespace {

DropShadowFilter preset(double distance, double angle, quint32 color, double alpha, double blurX,
                        double blurY) {
    // Strength, quality and the three flags are not parameters and keep the defaults of the
    // struct.
    DropShadowFilter f;
    f.distance = distance;
    f.angle = angle;
    f.color = color;
    f.alpha = alpha;
    f.blurX = blurX;
    f.blurY = blurY;
    return f;
}

// Offsets smaller than this are rounding noise of cos/sin at right angles.
double clean(double v) {
    return std::abs(v) < 1e-9 ? 0.0 : v;
}

}  // namespace

double DropShadowFilter::horizontalOffset() const {
    // For distance 2 at 90 degrees the cosine leaves about 1e-16, which clean() turns into 0,
    // while verticalOffset() gives 2.
    return clean(distance * std::cos(angle * std::numbers::pi / 180.0));
}

double DropShadowFilter::verticalOffset() const {
    return clean(distance * std::sin(angle * std::numbers::pi / 180.0));
}

QVariantMap DropShadowFilter::toVariantMap() const {
    QColor c = QColor::fromRgb(color & 0xFFFFFF);
    // The opacity is in the map twice, inside "color" and as "alpha". Applying both would fade the
    // shadow twice: 0.3 would end as 0.09.
    c.setAlphaF(float(alpha));
    return {{QStringLiteral("distance"), distance},
            {QStringLiteral("angle"), angle},
            {QStringLiteral("color"), c},
            {QStringLiteral("alpha"), alpha},
            {QStringLiteral("blurX"), blurX},
            {QStringLiteral("blurY"), blurY},
            {QStringLiteral("strength"), strength},
            {QStringLiteral("quality"), quality},
            {QStringLiteral("inner"), inner},
            {QStringLiteral("knockout"), knockout},
            {QStringLiteral("hideObject"), hideObject},
            {QStringLiteral("horizontalOffset"), horizontalOffset()},
            {QStringLiteral("verticalOffset"), verticalOffset()}};
}

DropShadowFilter NimbiFilterUtils::boxDarkShadow_lightAlpha(int angle) {
    return preset(2, angle, 0x333333, 0.3, 1, 2);
}

DropShadowFilter NimbiFilterUtils::leftBarShadow() {
    // Angle 0 with no vertical blur keeps this shadow to the right-hand side.
    return preset(2, 0, 0x000000, 0.2, 2, 0);
}

DropShadowFilter NimbiFilterUtils::messagePopUpShadow() {
    return preset(5, 90, 0x000000, 0.6, 10, 10);
}

DropShadowFilter NimbiFilterUtils::onePixelDarkShadow_lightAlpha(int distance) {
    return preset(distance, 90, 0x000000, 0.2, 0, 0);
}

DropShadowFilter NimbiFilterUtils::onePixelDarkShadow_mediumAlpha(int distance) {
    return preset(distance, 90, 0x000000, 0.5, 0, 0);
}

DropShadowFilter NimbiFilterUtils::onePixelLightShadow(int distance, double alpha) {
    return preset(distance, 90, 0xFFFFFF, alpha, 0, 0);
}

}  // namespace nimbi::shell
