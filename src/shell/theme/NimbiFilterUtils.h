#pragma once

#include <QObject>
#include <QVariantMap>

namespace nimbi::shell {

// One drop-shadow preset: distance and blur in pixels, angle in degrees (0 points
// right, 90 down), colour as a 24-bit RGB value. Skins turn it into a DropShadow
// effect with horizontalOffset()/verticalOffset() and the blur as its radius.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    quint32 color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 3;  // passes: high quality
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    double horizontalOffset() const;
    double verticalOffset() const;
    QVariantMap toVariantMap() const;
};

// The six fixed shadow presets that skins put on their drawings. The static
// functions serve C++; the QML singleton (same names) gives each preset as a map
// with the fields above plus "horizontalOffset" and "verticalOffset".
class NimbiFilterUtils : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static DropShadowFilter boxDarkShadow_lightAlpha(int angle = 90);
    static DropShadowFilter leftBarShadow();
    static DropShadowFilter messagePopUpShadow();
    static DropShadowFilter onePixelDarkShadow_lightAlpha(int distance = 1);
    static DropShadowFilter onePixelDarkShadow_mediumAlpha(int distance = 1);
    static DropShadowFilter onePixelLightShadow(int distance = 1, double alpha = 1);

    Q_INVOKABLE QVariantMap boxDarkShadowLightAlpha(int angle = 90) const {
        return boxDarkShadow_lightAlpha(angle).toVariantMap();
    }
    Q_INVOKABLE QVariantMap leftBar() const { return leftBarShadow().toVariantMap(); }
    Q_INVOKABLE QVariantMap messagePopUp() const { return messagePopUpShadow().toVariantMap(); }
    Q_INVOKABLE QVariantMap onePixelDarkLightAlpha(int distance = 1) const {
        return onePixelDarkShadow_lightAlpha(distance).toVariantMap();
    }
    Q_INVOKABLE QVariantMap onePixelDarkMediumAlpha(int distance = 1) const {
        return onePixelDarkShadow_mediumAlpha(distance).toVariantMap();
    }
    Q_INVOKABLE QVariantMap onePixelLight(int distance = 1, double alpha = 1) const {
        return onePixelLightShadow(distance, alpha).toVariantMap();
    }
};

}  // namespace nimbi::shell
