#pragma once

#include <QDateTime>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

namespace nimbi::runtime {

// What the app asks of the device: the runtime version string, the screen size,
// its density class, the orientation and the soft keyboard's rectangle.
//
// Each value can be forced, first by the API (tests), then by an environment
// variable (tools and desktop runs), before the platform is asked:
//   NIMBI_RUNTIME_VERSION  e.g. "AND 13"        NIMBI_SCREEN_SIZE  e.g. "480x800"
//   NIMBI_DENSITY          160, 240 or 320      NIMBI_ORIENTATION  portrait|landscape
//   NIMBI_KEYBOARD_RECT    "x,y,width,height"
// One instance for the UI thread (instance()); QML reaches it as a singleton.
class Platform : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionString READ versionString NOTIFY versionStringChanged)
    Q_PROPERTY(QSize screenSize READ screenSize NOTIFY screenSizeChanged)
    Q_PROPERTY(int densityClass READ densityClass NOTIFY densityClassChanged)
    Q_PROPERTY(Orientation orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(QRectF keyboardRect READ keyboardRect NOTIFY keyboardRectChanged)

public:
    enum Orientation { Landscape, Portrait };
    Q_ENUM(Orientation)

    static constexpr int DENSITY_160 = 160;
    static constexpr int DENSITY_240 = 240;
    static constexpr int DENSITY_320 = 320;

    static Platform& instance();

    // "AND 13", "IOS 16.1", "QNX 2.1" on the mobile systems; "LNX 12", "WIN 10",
    // "MAC 13.0" on the desktop: a platform code, a blank, then the version.
    QString versionString() const;
    // In the screen's logical pixels; empty when there is no screen.
    QSize screenSize() const;
    // 160, 240 or 320.
    int densityClass() const;
    Orientation orientation() const;
    // The soft keyboard's area on the screen; empty when it is hidden.
    QRectF keyboardRect() const;
    // The local date and time now (a test may fix it).
    QDateTime now() const;

    // The density class of a screen of the given dots per inch.
    static int classifyDensity(qreal dotsPerInch);
    // The version string of the system the program runs on, no override applied.
    static QString systemVersionString();

    // Test overrides; an empty/invalid/zero value drops the override.
    void setVersionOverride(const QString& version);
    void setScreenSizeOverride(const QSize& size);
    void setDensityOverride(int densityClass);
    void setOrientationOverride(std::optional<Orientation> orientation);
    void setKeyboardRectOverride(std::optional<QRectF> rect);
    void setNowOverride(std::optional<QDateTime> now);
    void clearOverrides();

signals:
    void versionStringChanged();
    void screenSizeChanged();
    void densityClassChanged();
    void orientationChanged();
    void keyboardRectChanged();

private:
    Platform();
    void watchScreen();
    // Runs `change` and emits the signals of the values it changed.
    template <typename F>
    void changing(F&& change);

    bool watching_ = false;
    QString versionOverride_;
    QSize screenSizeOverride_;
    int densityOverride_ = 0;
    std::optional<Orientation> orientationOverride_;
    std::optional<QRectF> keyboardRectOverride_;
    std::optional<QDateTime> nowOverride_;
};

}  // namespace nimbi::runtime
