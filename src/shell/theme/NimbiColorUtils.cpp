/*
 * Turns a brand code into a full set of colours and passes them to QML, the style registry and the
 * application palette. Control runs from setCurrentBrand() to applyTheme(), which picks one of two
 * constant tables and hands it to the apply steps; these write the colour fields through assign(),
 * which signals real changes. The constructor fills the same fields silently, so colours can be
 * read before a brand is set, while the two style maps stay empty until the first application. The
 * single instance and the replaceable mobile test are shared by the whole program.
 */
#include "shell/theme/NimbiColorUtils.h"

#include "platform/runtime/Platform.h"
#include "platform/ui/StyleRegistry.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include <stdexcept>

namespace nimbi::shell {

namespace {

NimbiColorUtils* s_instance = nullptr;
// True just while getInstance() runs the constructor, which uses it to tell that call from any
// other.
bool s_creating = false;

// Mobile when the runtime's version string names iOS, Android or the PlayBook.
bool defaultMobileTest() {
    // The first three characters decide, and case matters: a string starting with "AND" is mobile,
    // one starting with "And" is not.
    const QString code = runtime::Platform::instance().versionString().left(3);
    return code == u"IOS" || code == u"AND" || code == u"QNX";
}

// Returned by reference so that setMobileTest() can replace the stored function; being a local
// static, it is built at first use, whatever the start-up order.
std::function<bool()>& mobileTest() {
    static std::function<bool()> test = defaultMobileTest;
    return test;
}

}  // namespace

// The values of one theme, but for the brand bar, whose rule is its own.
struct NimbiColorUtils::Column {
    // The tables below must name these members in their order of declaration, as designated
    // initialisers require. A new colour needs a value in both tables, a line in
    // initialiseDefaults() and one in an apply step; a member left out of a table becomes zero,
    // which is black.
    quint32 mainColor;
    quint32 listRollOverColor, listSelectionColor, textOverColor, textDownColor, popUpBoxBgColor;
    bool isPullDownArrowBlue;
    quint32 datePickerButtonColorOne, datePickerButtonColorTwo, datePickerButtonTextColor;
    quint32 datePickerGradientColorOne, datePickerGradientColorTwo, datePickerGradientColorThree,
        datePickerGradientColorFour;
    quint32 buttonSearchStrokeColor, buttonSearchStrokeOverColor, buttonSearchStrokeDownColor;
    quint32 buttonSearchGradientLightColor, buttonSearchGradientDarkColor;
    quint32 buttonSearchGradientLightOverColor, buttonSearchGradientDarkOverColor;
    quint32 buttonSearchGradientLightDownColor, buttonSearchGradientDarkDownColor;
};

namespace {

// The bar colours stay outside Column because the bar has three outcomes (known code, Tovaline,
// unknown code) where the tables have two.
constexpr quint32 DEFAULT_BAR = 0x3200E6, DEFAULT_BAR_LIGHT = 0x3600F7, DEFAULT_BAR_DARK = 0x3E09FF;
constexpr quint32 TOVAL_BAR = 0x00749A, TOVAL_BAR_LIGHT = 0x00749A, TOVAL_BAR_DARK = 0x005A78;

}  // namespace

// Serves the listed brands and unknown codes alike, and also seeds the fields in
// initialiseDefaults().
static const NimbiColorUtils::Column DEFAULT_THEME{
    .mainColor = 0x3200E6,
    .listRollOverColor = 0xDFE5F9,
    .listSelectionColor = 0x89A0E9,
    .textOverColor = 0x5E7DE1,
    .textDownColor = 0x2850D3,
    .popUpBoxBgColor = 0xC2CEF3,
    .isPullDownArrowBlue = false,
    .datePickerButtonColorOne = 0x3E09FF,
    .datePickerButtonColorTwo = 0x3600F7,
    .datePickerButtonTextColor = 0xF2F2F2,
    .datePickerGradientColorOne = 0xFBE3B5,
    .datePickerGradientColorTwo = 0xF1C263,
    .datePickerGradientColorThree = 0xEDAD2B,
    .datePickerGradientColorFour = 0xF3BE51,
    .buttonSearchStrokeColor = 0x29226A,
    .buttonSearchStrokeOverColor = 0x29226A,
    .buttonSearchStrokeDownColor = 0x29226A,
    .buttonSearchGradientLightColor = 0x4C1AFF,
    .buttonSearchGradientDarkColor = 0x3E09FF,
    .buttonSearchGradientLightOverColor = 0x8E6FFF,
    .buttonSearchGradientDarkOverColor = 0x815EFF,
    .buttonSearchGradientLightDownColor = 0x2F2B82,
    .buttonSearchGradientDarkDownColor = 0x3200E6,
};

// The main, list and text colours share 0x0C71B3, so roll-over and selection do not differ by
// value in this theme.
static const NimbiColorUtils::Column TOVALINE_THEME{
    .mainColor = 0x0C71B3,
    .listRollOverColor = 0x0C71B3,
    .listSelectionColor = 0x0C71B3,
    .textOverColor = 0x0C71B3,
    .textDownColor = 0x0C71B3,
    .popUpBoxBgColor = 0xB7E5F3,
    .isPullDownArrowBlue = true,
    .datePickerButtonColorOne = 0x00AECD,
    .datePickerButtonColorTwo = 0x0089B6,
    .datePickerButtonTextColor = 0xFFFFFF,
    .datePickerGradientColorOne = 0x8DDBE9,
    .datePickerGradientColorTwo = 0x55BDD8,
    .datePickerGradientColorThree = 0x21A8CC,
    .datePickerGradientColorFour = 0x2198BF,
    .buttonSearchStrokeColor = 0xB6002F,
    .buttonSearchStrokeOverColor = 0xBC395C,
    .buttonSearchStrokeDownColor = 0x73001E,
    .buttonSearchGradientLightColor = 0xE2003A,
    .buttonSearchGradientDarkColor = 0xC1001F,
    .buttonSearchGradientLightOverColor = 0xEB4773,
    .buttonSearchGradientDarkOverColor = 0xD44958,
    .buttonSearchGradientLightDownColor = 0x910025,
    .buttonSearchGradientDarkDownColor = 0xBD001E,
};

const QStringList& NimbiColorUtils::knownBrandCodes() {
    // "TOVAL" must stay out of this list: applyBarColours() looks here first, so listing it would
    // pair the default bar with the Tovaline values of the other steps.
    static const QStringList codes{QStringLiteral("PELLA"), QStringLiteral("DORRI"),
                                   QStringLiteral("DORR1"), QStringLiteral("FENRO"),
                                   QStringLiteral("VIDRA"), QStringLiteral("MRLPX"),
                                   QStringLiteral("BRAST"), QStringLiteral("HALBR")};
    return codes;
}

NimbiColorUtils* NimbiColorUtils::getInstance() {
    if (!s_instance) {
        s_creating = true;
        // s_instance is still null while the constructor runs, so both halves of the constructor's
        // check let this call through. The pointer is set once and never cleared here.
        s_instance = new NimbiColorUtils();
        s_creating = false;
    }
    return s_instance;
}

NimbiColorUtils::NimbiColorUtils() {
    // Refuses before any colour is set. A direct construction fails whether or not the instance
    // exists, since the flag is down outside getInstance().
    if (!s_creating || s_instance) throw std::logic_error(ERROR_SINGLETON.toStdString());
    initialiseDefaults();
}

void NimbiColorUtils::setMobileTest(std::function<bool()> test) {
    // An empty std::function would throw when called, hence the fallback. The new test has no
    // effect until the next theme application, which reads it again.
    mobileTest() = test ? std::move(test) : std::function<bool()>(defaultMobileTest);
}

void NimbiColorUtils::initialiseDefaults() {
    // Until the first brand set the fields hold the default theme, so that a code
    // outside the lists keeps the default bar gradient.
    const Column& c = DEFAULT_THEME;
    // Plain assignments, with no signals. Since the brand starts as "PELLA", setting "PELLA" first
    // changes no colour, yet it still fills the style maps and emits stylesApplied().
    m_buttonBarColor = DEFAULT_BAR;
    m_buttonBarGradientLightColor = DEFAULT_BAR_LIGHT;
    m_buttonBarGradientDarkColor = DEFAULT_BAR_DARK;
    // Keep these two values equal to those in refreshButtonLabelColors(); otherwise the first
    // theme application would change the label colours.
    m_buttonLabelColor = 0xFFFFFF;
    m_buttonSelectedLabelColor = 0x32DBFC;
    m_mainColor = c.mainColor;
    m_listRollOverColor = c.listRollOverColor;
    m_listSelectionColor = c.listSelectionColor;
    m_textOverColor = c.textOverColor;
    m_textDownColor = c.textDownColor;
    m_popUpBoxBgColor = c.popUpBoxBgColor;
    m_isPullDownArrowBlue = c.isPullDownArrowBlue;
    m_datePickerButtonColorOne = c.datePickerButtonColorOne;
    m_datePickerButtonColorTwo = c.datePickerButtonColorTwo;
    m_datePickerButtonTextColor = c.datePickerButtonTextColor;
    m_datePickerGradientColorOne = c.datePickerGradientColorOne;
    m_datePickerGradientColorTwo = c.datePickerGradientColorTwo;
    m_datePickerGradientColorThree = c.datePickerGradientColorThree;
    m_datePickerGradientColorFour = c.datePickerGradientColorFour;
    m_buttonSearchStrokeColor = c.buttonSearchStrokeColor;
    m_buttonSearchStrokeOverColor = c.buttonSearchStrokeOverColor;
    m_buttonSearchStrokeDownColor = c.buttonSearchStrokeDownColor;
    m_buttonSearchGradientLightColor = c.buttonSearchGradientLightColor;
    m_buttonSearchGradientDarkColor = c.buttonSearchGradientDarkColor;
    m_buttonSearchGradientLightOverColor = c.buttonSearchGradientLightOverColor;
    m_buttonSearchGradientDarkOverColor = c.buttonSearchGradientDarkOverColor;
    m_buttonSearchGradientLightDownColor = c.buttonSearchGradientLightDownColor;
    m_buttonSearchGradientDarkDownColor = c.buttonSearchGradientDarkDownColor;
}

void NimbiColorUtils::assign(quint32& field, quint32 value, void (NimbiColorUtils::*notify)()) {
    // Masking comes before the comparison, so that a value with alpha bits, such as 0xFF3200E6,
    // counts as equal to a stored 0x3200E6.
    value &= 0xFFFFFF;
    if (field == value) return;
    // Stored before the signal goes out, because bindings read the property again while the signal
    // is being delivered.
    field = value;
    emit(this->*notify)();
}

void NimbiColorUtils::setCurrentBrand(const QString& brand) {
    // Null and empty differ here: a null code is ignored, while an empty, non-null one is taken as
    // a brand and, being in no list, gets the amber bar.
    if (!brand.isNull() && brand != m_currentBrand) {
        m_currentBrand = brand;
        // Emitted before the colours change, so a handler that reads them here still sees the
        // previous theme; stylesApplied() marks the point where the new one is complete.
        emit currentBrandChanged();
    }
    applyTheme();
}

void NimbiColorUtils::applyTheme() {
    // The match is exact: "toval" would take the default table and, as an unknown code, the amber
    // bar.
    const Column& c = m_currentBrand == TOVALINE_BRAND ? TOVALINE_THEME : DEFAULT_THEME;
    applyBarColours();
    refreshButtonLabelColors();
    applySearchColours(c);
    applyMainColours(c);
    applyDatePickerColours(c);
    // Colour signals go out one at a time during the steps above, when old and new values are
    // mixed. A listener that needs a consistent set should wait for this one.
    emit stylesApplied();
}

void NimbiColorUtils::applyBarColours() {
    // The result can depend on the brand before. From "PELLA" to an unlisted code the gradient
    // stays 0x3600F7 to 0x3E09FF; from "TOVAL" to the same code it stays 0x00749A to 0x005A78,
    // although the other steps go back to the default table.
    if (knownBrandCodes().contains(m_currentBrand)) {
        assign(m_buttonBarColor, DEFAULT_BAR, &NimbiColorUtils::buttonBarColorChanged);
        assign(m_buttonBarGradientLightColor, DEFAULT_BAR_LIGHT,
               &NimbiColorUtils::buttonBarGradientLightColorChanged);
        assign(m_buttonBarGradientDarkColor, DEFAULT_BAR_DARK,
               &NimbiColorUtils::buttonBarGradientDarkColorChanged);
    } else if (m_currentBrand == TOVALINE_BRAND) {
        assign(m_buttonBarColor, TOVAL_BAR, &NimbiColorUtils::buttonBarColorChanged);
        assign(m_buttonBarGradientLightColor, TOVAL_BAR_LIGHT,
               &NimbiColorUtils::buttonBarGradientLightColorChanged);
        assign(m_buttonBarGradientDarkColor, TOVAL_BAR_DARK,
               &NimbiColorUtils::buttonBarGradientDarkColorChanged);
    } else {
        // An unknown code shows as an amber bar; the bar gradient keeps what it had.
        assign(m_buttonBarColor, UNKNOWN_BRAND_BAR_COLOR, &NimbiColorUtils::buttonBarColorChanged);
    }
}

void NimbiColorUtils::refreshButtonLabelColors() {
    // Label colours are the same for both themes, so they are not in Column.
    assign(m_buttonLabelColor, 0xFFFFFF, &NimbiColorUtils::buttonLabelColorChanged);
    assign(m_buttonSelectedLabelColor, 0x32DBFC, &NimbiColorUtils::buttonSelectedLabelColorChanged);
}

void NimbiColorUtils::applySearchColours(const Column& c) {
    using C = NimbiColorUtils;
    // Strokes first, then a light and dark gradient pair for each of the normal, over and down
    // states. All nine values differ between the tables, so a switch between the themes raises
    // nine signals.
    assign(m_buttonSearchStrokeColor, c.buttonSearchStrokeColor,
           &C::buttonSearchStrokeColorChanged);
    assign(m_buttonSearchStrokeOverColor, c.buttonSearchStrokeOverColor,
           &C::buttonSearchStrokeOverColorChanged);
    assign(m_buttonSearchStrokeDownColor, c.buttonSearchStrokeDownColor,
           &C::buttonSearchStrokeDownColorChanged);
    assign(m_buttonSearchGradientLightColor, c.buttonSearchGradientLightColor,
           &C::buttonSearchGradientLightColorChanged);
    assign(m_buttonSearchGradientDarkColor, c.buttonSearchGradientDarkColor,
           &C::buttonSearchGradientDarkColorChanged);
    assign(m_buttonSearchGradientLightOverColor, c.buttonSearchGradientLightOverColor,
           &C::buttonSearchGradientLightOverColorChanged);
    assign(m_buttonSearchGradientDarkOverColor, c.buttonSearchGradientDarkOverColor,
           &C::buttonSearchGradientDarkOverColorChanged);
    assign(m_buttonSearchGradientLightDownColor, c.buttonSearchGradientLightDownColor,
           &C::buttonSearchGradientLightDownColorChanged);
    assign(m_buttonSearchGradientDarkDownColor, c.buttonSearchGradientDarkDownColor,
           &C::buttonSearchGradientDarkDownColorChanged);
}

void NimbiColorUtils::applyMainColours(const Column& c) {
    using C = NimbiColorUtils;
    // The fields must be written before the maps below are built, since the maps read the fields
    // and not the table.
    assign(m_listRollOverColor, c.listRollOverColor, &C::listRollOverColorChanged);
    assign(m_listSelectionColor, c.listSelectionColor, &C::listSelectionColorChanged);
    assign(m_textOverColor, c.textOverColor, &C::textOverColorChanged);
    assign(m_textDownColor, c.textDownColor, &C::textDownColorChanged);
    assign(m_popUpBoxBgColor, c.popUpBoxBgColor, &C::popUpBoxBgColorChanged);
    // assign() takes a quint32 field, so the flag repeats its compare, store and emit steps by
    // hand.
    if (m_isPullDownArrowBlue != c.isPullDownArrowBlue) {
        m_isPullDownArrowBlue = c.isPullDownArrowBlue;
        emit isPullDownArrowBlueChanged();
    }
    assign(m_mainColor, c.mainColor, &C::mainColorChanged);

    // The selection colour comes from the pop-up background, not from listSelectionColor. For
    // "TOVAL" the map holds 0x0C71B3 twice and 0xB7E5F3; for the default theme 0x3200E6 twice and
    // 0xC2CEF3.
    const QVariantMap global{{QStringLiteral("focusColor"), toColor(m_mainColor)},
                             {QStringLiteral("textRollOverColor"), toColor(m_mainColor)},
                             {QStringLiteral("selectionColor"), toColor(m_popUpBoxBgColor)}};
    // The app-wide style declaration: focus frames, text under the pointer and
    // selections of every control follow the brand.
    ui::StyleRegistry::declareStyle(GLOBAL_STYLE, global);
    // The stock controls select text in the theme's selection colour too.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The cast gives null without an application object or with a plain QCoreApplication, and
        // then the palette is left alone.
        QPalette palette = QGuiApplication::palette();
        // Compared first because setting a palette makes the application announce a palette change
        // to its windows and controls.
        if (palette.color(QPalette::Highlight) != toColor(m_popUpBoxBgColor)) {
            palette.setColor(QPalette::Highlight, toColor(m_popUpBoxBgColor));
            QGuiApplication::setPalette(palette);
        }
    }
    // The declaration above is repeated at each application; the signal is held back unless the
    // map differs.
    if (global != m_globalStyle) {
        m_globalStyle = global;
        emit globalStyleChanged();
    }
    // Asked anew at each application. When it answers mobile, an earlier drop-down declaration and
    // map stay as they are.
    if (!mobileTest()()) {
        // "selectionColor" means another colour here than in the global map: 0x89A0E9 against
        // 0xC2CEF3 in the default theme.
        const QVariantMap list{{QStringLiteral("rollOverColor"), toColor(m_listRollOverColor)},
                               {QStringLiteral("selectionColor"), toColor(m_listSelectionColor)}};
        ui::StyleRegistry::declareStyle(DROP_DOWN_LIST_STYLE, list);
        if (list != m_dropDownListStyle) {
            m_dropDownListStyle = list;
            emit dropDownListStyleChanged();
        }
    }
}

void NimbiColorUtils::applyDatePickerColours(const Column& c) {
    using C = NimbiColorUtils;
    // Reads the table alone, so its place among the steps of applyTheme() does not matter to the
    // values.
    assign(m_datePickerButtonColorOne, c.datePickerButtonColorOne,
           &C::datePickerButtonColorOneChanged);
    assign(m_datePickerButtonColorTwo, c.datePickerButtonColorTwo,
           &C::datePickerButtonColorTwoChanged);
    assign(m_datePickerButtonTextColor, c.datePickerButtonTextColor,
           &C::datePickerButtonTextColorChanged);
    assign(m_datePickerGradientColorOne, c.datePickerGradientColorOne,
           &C::datePickerGradientColorOneChanged);
    assign(m_datePickerGradientColorTwo, c.datePickerGradientColorTwo,
           &C::datePickerGradientColorTwoChanged);
    assign(m_datePickerGradientColorThree, c.datePickerGradientColorThree,
           &C::datePickerGradientColorThreeChanged);
    assign(m_datePickerGradientColorFour, c.datePickerGradientColorFour,
           &C::datePickerGradientColorFourChanged);
}

quint32 NimbiColorUtils::rgbOf(const QString& field) const {
    // Looks the name up among the Qt properties, so it takes "mainColor", not "m_mainColor".
    const QVariant value = property(field.toLatin1().constData());
    // The type check also gives 0 for properties that are not colours, such as "currentBrand" and
    // "isPullDownArrowBlue".
    if (!value.isValid() || value.metaType() != QMetaType::fromType<QColor>()) return 0;
    // rgb() sets the alpha byte, so 0xFF3200E6 is cut back to 0x3200E6.
    return value.value<QColor>().rgb() & 0xFFFFFF;
}

NimbiColorUtils* NimbiColorUtils::create(QQmlEngine*, QJSEngine*) {
    NimbiColorUtils* theme = getInstance();
    // Without this the QML engine would own the singleton and delete it on shutdown, leaving
    // s_instance pointing at a dead object.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

}  // namespace nimbi::shell
