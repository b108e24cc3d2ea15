#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace nimbi::shell {

// The colours of the signed-in user's brand. One instance for the program's
// life: the brand code chooses the Tovaline theme ("TOVAL") or the default theme
// (every other code; a code the theme does not know gets an amber brand bar).
// Every colour is a notifying property, so QML bindings and skins follow a brand
// switch; assigning a value a field already holds notifies nobody.
//
// Colours are 24-bit RGB values kept in unsigned 32-bit fields; the properties
// hand them to QML as colours.
class NimbiColorUtils : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QString currentBrand READ currentBrand WRITE setCurrentBrand NOTIFY currentBrandChanged)
    Q_PROPERTY(QColor listRollOverColor READ listRollOverColor NOTIFY listRollOverColorChanged)
    Q_PROPERTY(QColor listSelectionColor READ listSelectionColor NOTIFY listSelectionColorChanged)
    Q_PROPERTY(QColor textOverColor READ textOverColor NOTIFY textOverColorChanged)
    Q_PROPERTY(QColor textDownColor READ textDownColor NOTIFY textDownColorChanged)
    Q_PROPERTY(QColor popUpBoxBgColor READ popUpBoxBgColor NOTIFY popUpBoxBgColorChanged)
    Q_PROPERTY(QColor datePickerButtonColorOne READ datePickerButtonColorOne NOTIFY
                   datePickerButtonColorOneChanged)
    Q_PROPERTY(QColor datePickerButtonColorTwo READ datePickerButtonColorTwo NOTIFY
                   datePickerButtonColorTwoChanged)
    Q_PROPERTY(QColor datePickerButtonTextColor READ datePickerButtonTextColor NOTIFY
                   datePickerButtonTextColorChanged)
    Q_PROPERTY(QColor datePickerGradientColorOne READ datePickerGradientColorOne NOTIFY
                   datePickerGradientColorOneChanged)
    Q_PROPERTY(QColor datePickerGradientColorTwo READ datePickerGradientColorTwo NOTIFY
                   datePickerGradientColorTwoChanged)
    Q_PROPERTY(QColor datePickerGradientColorThree READ datePickerGradientColorThree NOTIFY
                   datePickerGradientColorThreeChanged)
    Q_PROPERTY(QColor datePickerGradientColorFour READ datePickerGradientColorFour NOTIFY
                   datePickerGradientColorFourChanged)
    Q_PROPERTY(QColor buttonBarColor READ buttonBarColor NOTIFY buttonBarColorChanged)
    Q_PROPERTY(QColor buttonBarGradientLightColor READ buttonBarGradientLightColor NOTIFY
                   buttonBarGradientLightColorChanged)
    Q_PROPERTY(QColor buttonBarGradientDarkColor READ buttonBarGradientDarkColor NOTIFY
                   buttonBarGradientDarkColorChanged)
    Q_PROPERTY(QColor buttonSearchStrokeColor READ buttonSearchStrokeColor NOTIFY
                   buttonSearchStrokeColorChanged)
    Q_PROPERTY(QColor buttonSearchStrokeOverColor READ buttonSearchStrokeOverColor NOTIFY
                   buttonSearchStrokeOverColorChanged)
    Q_PROPERTY(QColor buttonSearchStrokeDownColor READ buttonSearchStrokeDownColor NOTIFY
                   buttonSearchStrokeDownColorChanged)
    Q_PROPERTY(QColor buttonSearchGradientLightColor READ buttonSearchGradientLightColor NOTIFY
                   buttonSearchGradientLightColorChanged)
    Q_PROPERTY(QColor buttonSearchGradientDarkColor READ buttonSearchGradientDarkColor NOTIFY
                   buttonSearchGradientDarkColorChanged)
    Q_PROPERTY(QColor buttonSearchGradientLightOverColor READ buttonSearchGradientLightOverColor
                   NOTIFY buttonSearchGradientLightOverColorChanged)
    Q_PROPERTY(QColor buttonSearchGradientDarkOverColor READ buttonSearchGradientDarkOverColor
                   NOTIFY buttonSearchGradientDarkOverColorChanged)
    Q_PROPERTY(QColor buttonSearchGradientLightDownColor READ buttonSearchGradientLightDownColor
                   NOTIFY buttonSearchGradientLightDownColorChanged)
    Q_PROPERTY(QColor buttonSearchGradientDarkDownColor READ buttonSearchGradientDarkDownColor
                   NOTIFY buttonSearchGradientDarkDownColorChanged)
    Q_PROPERTY(QColor buttonLabelColor READ buttonLabelColor NOTIFY buttonLabelColorChanged)
    Q_PROPERTY(QColor buttonSelectedLabelColor READ buttonSelectedLabelColor NOTIFY
                   buttonSelectedLabelColorChanged)
    Q_PROPERTY(bool isPullDownArrowBlue READ isPullDownArrowBlue NOTIFY isPullDownArrowBlueChanged)
    Q_PROPERTY(QColor mainColor READ mainColor NOTIFY mainColorChanged)
    Q_PROPERTY(QVariantMap globalStyle READ globalStyle NOTIFY globalStyleChanged)
    Q_PROPERTY(QVariantMap dropDownListStyle READ dropDownListStyle NOTIFY dropDownListStyleChanged)

public:
    static inline const QString ERROR_SINGLETON = QStringLiteral("Error Singleton NimbiColorUils");
    static inline const QString DEFAULT_BRAND = QStringLiteral("PELLA");
    static inline const QString TOVALINE_BRAND = QStringLiteral("TOVAL");
    static inline const quint32 UNKNOWN_BRAND_BAR_COLOR = 0xF8B511;
    // The names of the two style declarations the theme sets (StyleRegistry).
    static inline const QString GLOBAL_STYLE = QStringLiteral("global");
    static inline const QString DROP_DOWN_LIST_STYLE = QStringLiteral("DropDownList");

    // The brand codes of the default theme with its own bar colours. "DORR1" is
    // the code the brand table gives the brand that the theme also knows as "DORRI".
    static const QStringList& knownBrandCodes();

    static NimbiColorUtils* getInstance();
    // Only getInstance() may build the instance; any other construction throws
    // std::logic_error("Error Singleton NimbiColorUils").
    NimbiColorUtils();

    QString currentBrand() const { return m_currentBrand; }
    // A null code keeps the current brand; in every case the whole theme of the
    // current brand is applied again.
    void setCurrentBrand(const QString& brand);
    Q_INVOKABLE void refreshButtonLabelColors();

    QColor listRollOverColor() const { return toColor(m_listRollOverColor); }
    QColor listSelectionColor() const { return toColor(m_listSelectionColor); }
    QColor textOverColor() const { return toColor(m_textOverColor); }
    QColor textDownColor() const { return toColor(m_textDownColor); }
    QColor popUpBoxBgColor() const { return toColor(m_popUpBoxBgColor); }
    QColor datePickerButtonColorOne() const { return toColor(m_datePickerButtonColorOne); }
    QColor datePickerButtonColorTwo() const { return toColor(m_datePickerButtonColorTwo); }
    QColor datePickerButtonTextColor() const { return toColor(m_datePickerButtonTextColor); }
    QColor datePickerGradientColorOne() const { return toColor(m_datePickerGradientColorOne); }
    QColor datePickerGradientColorTwo() const { return toColor(m_datePickerGradientColorTwo); }
    QColor datePickerGradientColorThree() const { return toColor(m_datePickerGradientColorThree); }
    QColor datePickerGradientColorFour() const { return toColor(m_datePickerGradientColorFour); }
    QColor buttonBarColor() const { return toColor(m_buttonBarColor); }
    QColor buttonBarGradientLightColor() const { return toColor(m_buttonBarGradientLightColor); }
    QColor buttonBarGradientDarkColor() const { return toColor(m_buttonBarGradientDarkColor); }
    QColor buttonSearchStrokeColor() const { return toColor(m_buttonSearchStrokeColor); }
    QColor buttonSearchStrokeOverColor() const { return toColor(m_buttonSearchStrokeOverColor); }
    QColor buttonSearchStrokeDownColor() const { return toColor(m_buttonSearchStrokeDownColor); }
    QColor buttonSearchGradientLightColor() const {
        return toColor(m_buttonSearchGradientLightColor);
    }
    QColor buttonSearchGradientDarkColor() const {
        return toColor(m_buttonSearchGradientDarkColor);
    }
    QColor buttonSearchGradientLightOverColor() const {
        return toColor(m_buttonSearchGradientLightOverColor);
    }
    QColor buttonSearchGradientDarkOverColor() const {
        return toColor(m_buttonSearchGradientDarkOverColor);
    }
    QColor buttonSearchGradientLightDownColor() const {
        return toColor(m_buttonSearchGradientLightDownColor);
    }
    QColor buttonSearchGradientDarkDownColor() const {
        return toColor(m_buttonSearchGradientDarkDownColor);
    }
    QColor buttonLabelColor() const { return toColor(m_buttonLabelColor); }
    QColor buttonSelectedLabelColor() const { return toColor(m_buttonSelectedLabelColor); }
    bool isPullDownArrowBlue() const { return m_isPullDownArrowBlue; }
    QColor mainColor() const { return toColor(m_mainColor); }
    // The toolkit-wide styles: "focusColor", "textRollOverColor", "selectionColor".
    QVariantMap globalStyle() const { return m_globalStyle; }
    // The desktop drop-down list's "rollOverColor" and "selectionColor"; left
    // alone (empty until set) on mobile systems.
    QVariantMap dropDownListStyle() const { return m_dropDownListStyle; }

    // The 24-bit value of a colour field by its property name; 0 for an unknown name.
    Q_INVOKABLE quint32 rgbOf(const QString& field) const;

    // Decides the mobile branch of the style step. By default the runtime's version
    // string decides ("IOS", "AND", "QNX"); an empty function restores that.
    static void setMobileTest(std::function<bool()> test);

    static NimbiColorUtils* create(QQmlEngine*, QJSEngine*);

    // The values of one theme (all but the brand bar); defined in the .cpp.
    struct Column;

signals:
    void currentBrandChanged();
    void listRollOverColorChanged();
    void listSelectionColorChanged();
    void textOverColorChanged();
    void textDownColorChanged();
    void popUpBoxBgColorChanged();
    void datePickerButtonColorOneChanged();
    void datePickerButtonColorTwoChanged();
    void datePickerButtonTextColorChanged();
    void datePickerGradientColorOneChanged();
    void datePickerGradientColorTwoChanged();
    void datePickerGradientColorThreeChanged();
    void datePickerGradientColorFourChanged();
    void buttonBarColorChanged();
    void buttonBarGradientLightColorChanged();
    void buttonBarGradientDarkColorChanged();
    void buttonSearchStrokeColorChanged();
    void buttonSearchStrokeOverColorChanged();
    void buttonSearchStrokeDownColorChanged();
    void buttonSearchGradientLightColorChanged();
    void buttonSearchGradientDarkColorChanged();
    void buttonSearchGradientLightOverColorChanged();
    void buttonSearchGradientDarkOverColorChanged();
    void buttonSearchGradientLightDownColorChanged();
    void buttonSearchGradientDarkDownColorChanged();
    void buttonLabelColorChanged();
    void buttonSelectedLabelColorChanged();
    void isPullDownArrowBlueChanged();
    void mainColorChanged();
    void globalStyleChanged();
    void dropDownListStyleChanged();
    // After every application of the theme, also when nothing changed.
    void stylesApplied();

private:
    static QColor toColor(quint32 rgb) { return QColor::fromRgb(rgb & 0xFFFFFF); }
    void applyTheme();
    void applyBarColours();
    void applySearchColours(const Column& c);
    void applyMainColours(const Column& c);
    void applyDatePickerColours(const Column& c);
    void assign(quint32& field, quint32 value, void (NimbiColorUtils::*notify)());
    void initialiseDefaults();

    QString m_currentBrand = DEFAULT_BRAND;
    bool m_isPullDownArrowBlue = false;
    quint32 m_mainColor = 0;
    quint32 m_listRollOverColor = 0;
    quint32 m_listSelectionColor = 0;
    quint32 m_textOverColor = 0;
    quint32 m_textDownColor = 0;
    quint32 m_popUpBoxBgColor = 0;
    quint32 m_datePickerButtonColorOne = 0;
    quint32 m_datePickerButtonColorTwo = 0;
    quint32 m_datePickerButtonTextColor = 0;
    quint32 m_datePickerGradientColorOne = 0;
    quint32 m_datePickerGradientColorTwo = 0;
    quint32 m_datePickerGradientColorThree = 0;
    quint32 m_datePickerGradientColorFour = 0;
    quint32 m_buttonBarColor = 0;
    quint32 m_buttonBarGradientLightColor = 0;
    quint32 m_buttonBarGradientDarkColor = 0;
    quint32 m_buttonSearchStrokeColor = 0;
    quint32 m_buttonSearchStrokeOverColor = 0;
    quint32 m_buttonSearchStrokeDownColor = 0;
    quint32 m_buttonSearchGradientLightColor = 0;
    quint32 m_buttonSearchGradientDarkColor = 0;
    quint32 m_buttonSearchGradientLightOverColor = 0;
    quint32 m_buttonSearchGradientDarkOverColor = 0;
    quint32 m_buttonSearchGradientLightDownColor = 0;
    quint32 m_buttonSearchGradientDarkDownColor = 0;
    quint32 m_buttonLabelColor = 0;
    quint32 m_buttonSelectedLabelColor = 0;
    QVariantMap m_globalStyle;
    QVariantMap m_dropDownListStyle;
};

}  // namespace nimbi::shell
