/*
 * Answers each query from the first source that has a value: the override field, then the
 * environment variable, then Qt. Nothing but the system version is cached, so an override or
 * variable counts from the next call on. The override setters, except the one for the clock, go
 * through changing(), which compares what the getters answer before and after and signals the
 * differences. watchScreen() forwards Qt's own screen and keyboard signals without that
 * comparison.
 */
#include "platform/runtime/Platform.h"

#include "platform/runtime/Runtime.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QSysInfo>

namespace nimbi::runtime {

namespace {

QString env(const char* name) {
    return qEnvironmentVariable(name).trimmed();
}

// An unset variable splits into a single part and so gives the invalid QSize() that screenSize()
// reads as "no value". "480x800" gives 480 by 800; "480x" fails in toInt() and "-1x800" fails
// isValid().
QSize envScreenSize() {
    const QStringList parts = env("NIMBI_SCREEN_SIZE").split(QLatin1Char('x'));
    if (parts.size() != 2) return {};
    bool okW = false, okH = false;
    const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
    return okW && okH && size.isValid() ? size : QSize();
}

// 0 stands for "no value": unset, not a number, or a number that is no density class. "240" gives
// 240, while "200" gives 0 rather than the nearest class.
int envDensity() {
    const int value = env("NIMBI_DENSITY").toInt();
    return value == Platform::DENSITY_160 || value == Platform::DENSITY_240 ||
                   value == Platform::DENSITY_320
               ? value
               : 0;
}

// Landscape is enumerator 0, so a plain value could not tell it from "not set"; hence the
// optional.
std::optional<Platform::Orientation> envOrientation() {
    const QString value = env("NIMBI_ORIENTATION").toLower();
    if (value == QLatin1String("portrait")) return Platform::Portrait;
    if (value == QLatin1String("landscape")) return Platform::Landscape;
    return std::nullopt;
}

// "0,500,480,300" is a keyboard 480 wide and 300 high whose top edge lies at 500. One part that is
// not a number rejects the whole rectangle.
std::optional<QRectF> envKeyboardRect() {
    const QStringList parts = env("NIMBI_KEYBOARD_RECT").split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    qreal v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    return QRectF(v[0], v[1], v[2], v[3]);
}

// The cast gives null both before any application exists and under a plain QCoreApplication, so
// the getters also work in programs without a GUI.
QScreen* screen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

}  // namespace

Platform& Platform::instance() {
    static Platform* platform = new Platform;           // lives as long as the program
    // Tried again on each call until a QGuiApplication exists; after that watching_ keeps the
    // signals from being connected twice.
    if (!platform->watching_) platform->watchScreen();  // made before the application
    return *platform;
}

Platform::Platform() = default;

void Platform::watchScreen() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    watching_ = true;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // Without an override, orientation() is derived from the screen size, so a new geometry
        // can change both.
        connect(s, &QScreen::geometryChanged, this, [this] {
            emit screenSizeChanged();
            emit orientationChanged();
        });
        connect(s, &QScreen::physicalDotsPerInchChanged, this, &Platform::densityClassChanged);
    }
    if (QInputMethod* im = QGuiApplication::inputMethod())
        connect(im, &QInputMethod::keyboardRectangleChanged, this, &Platform::keyboardRectChanged);
}

namespace {

QString readSystemVersion() {
    const QString product = QSysInfo::productType();
    const QString kernel = QSysInfo::kernelType();
    QString code;
    // The product is tested before the kernel because Android also reports a "linux" kernel. A
    // system not listed gets the first three letters of its kernel's name, "freebsd" becoming
    // "FRE", and a shorter name is padded with X so that the code keeps three characters.
    if (product == QLatin1String("android"))
        code = QStringLiteral("AND");
    else if (product == QLatin1String("ios"))
        code = QStringLiteral("IOS");
    else if (product == QLatin1String("qnx") || kernel == QLatin1String("qnx"))
        code = QStringLiteral("QNX");
    else if (product == QLatin1String("windows"))
        code = QStringLiteral("WIN");
    else if (product == QLatin1String("macos") || product == QLatin1String("osx"))
        code = QStringLiteral("MAC");
    else if (kernel == QLatin1String("linux"))
        code = QStringLiteral("LNX");
    else
        code = kernel.left(3).toUpper().leftJustified(3, QLatin1Char('X'));
    return code + QLatin1Char(' ') + QSysInfo::productVersion();
}

}  // namespace

// Read once: on Linux each QSysInfo call parses /etc/os-release again, and the
// screens ask for the version many times while they start.
QString Platform::systemVersionString() {
    static const QString version = readSystemVersion();
    return version;
}

QString Platform::versionString() const {
    if (!versionOverride_.isEmpty()) return versionOverride_;
    const QString fromEnv = env("NIMBI_RUNTIME_VERSION");
    if (!fromEnv.isEmpty()) return fromEnv;
    return systemVersionString();
}

QSize Platform::screenSize() const {
    if (screenSizeOverride_.isValid()) return screenSizeOverride_;
    const QSize fromEnv = envScreenSize();
    if (fromEnv.isValid()) return fromEnv;
    QScreen* s = screen();
    return s ? s->size() : QSize();
}

// Both ends of the middle class are included: 199 gives 160, 200 and 280 give 240, and 281 gives
// 320.
int Platform::classifyDensity(qreal dotsPerInch) {
    if (dotsPerInch < 200) return DENSITY_160;
    if (dotsPerInch <= 280) return DENSITY_240;
    return DENSITY_320;
}

// 0 is never a class, so it can mean "not set" for the override and the variable alike. Without a
// screen the lowest class is the answer.
int Platform::densityClass() const {
    if (densityOverride_) return densityOverride_;
    if (const int fromEnv = envDensity()) return fromEnv;
    QScreen* s = screen();
    return s ? classifyDensity(s->physicalDotsPerInch()) : DENSITY_160;
}

Platform::Orientation Platform::orientation() const {
    if (orientationOverride_) return *orientationOverride_;
    if (const auto fromEnv = envOrientation()) return *fromEnv;
    // Goes through screenSize(), so a forced size also turns the orientation: 480x800 is Portrait.
    // A square size is Landscape, and so is the invalid size returned when there is no screen.
    const QSize size = screenSize();
    return size.height() > size.width() ? Portrait : Landscape;
}

QRectF Platform::keyboardRect() const {
    if (keyboardRectOverride_) return *keyboardRectOverride_;
    if (const auto fromEnv = envKeyboardRect()) return *fromEnv;
    if (!screen()) return {};
    QInputMethod* im = QGuiApplication::inputMethod();
    return im ? im->keyboardRectangle() : QRectF();
}

// Compares what the getters answer, not the override fields. Forcing 480x800 over 800x480 signals
// both size and orientation, while forcing the value already in effect signals nothing. The
// signals go out after the change is complete, so a slot that reads any getter sees the new state.
template <typename F>
void Platform::changing(F&& change) {
    const QString version = versionString();
    const QSize size = screenSize();
    const int density = densityClass();
    const Orientation orient = orientation();
    const QRectF keyboard = keyboardRect();
    change();
    if (version != versionString()) emit versionStringChanged();
    if (size != screenSize()) emit screenSizeChanged();
    if (density != densityClass()) emit densityClassChanged();
    if (orient != orientation()) emit orientationChanged();
    if (keyboard != keyboardRect()) emit keyboardRectChanged();
}

void Platform::setVersionOverride(const QString& version) {
    changing([&] { versionOverride_ = version.trimmed(); });
}

void Platform::setScreenSizeOverride(const QSize& size) {
    changing([&] { screenSizeOverride_ = size.isValid() ? size : QSize(); });
}

void Platform::setDensityOverride(int density) {
    // 0 is let through because it drops the override. A refused value leaves the earlier override
    // in force.
    if (density != 0 && density != DENSITY_160 && density != DENSITY_240 && density != DENSITY_320)
        qCWarning(lcRuntime) << "Ignoring density class" << density << "(160, 240 or 320)";
    else
        changing([&] { densityOverride_ = density; });
}

void Platform::setOrientationOverride(std::optional<Orientation> orientation) {
    changing([&] { orientationOverride_ = orientation; });
}

void Platform::setKeyboardRectOverride(std::optional<QRectF> rect) {
    // Only nullopt drops this override; an empty rectangle is itself a forced value, that of a
    // hidden keyboard.
    changing([&] { keyboardRectOverride_ = rect; });
}

QDateTime Platform::now() const {
    return nowOverride_ ? *nowOverride_ : QDateTime::currentDateTime();
}

void Platform::setNowOverride(std::optional<QDateTime> now) {
    // No signal belongs to the clock, so this bypasses changing().
    nowOverride_ = std::move(now);
}

void Platform::clearOverrides() {
    nowOverride_.reset();
    // One changing() call around all the resets, so each signal is emitted at most once and no
    // slot sees a half-cleared state.
    changing([&] {
        versionOverride_.clear();
        screenSizeOverride_ = QSize();
        densityOverride_ = 0;
        orientationOverride_.reset();
        keyboardRectOverride_.reset();
    });
}

}  // namespace nimbi::runtime
