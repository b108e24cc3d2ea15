#pragma once

#include "platform/ui/SkinHost.h"
#include "platform/ui/StageWatch.h"

#include <QDateTime>
#include <QPointer>

namespace nimbi::components {

class DateSpinnerPopup;

// A date field for touch screens: a text field showing the date and a
// calendar button that opens (and, pressed again, closes) a date spinner
// pop-up with OK and cancel. OK stores the date the spinner shows; cancel
// changes nothing. The pop-up is not modal.
//
// QML API:
//   VersatileDatePicker {
//       date: someDate          // read/write; reading with no date stored gives
//                               // the present moment; `date = undefined` clears
//       onDateSelected: ...     // every write, the same date again included (also
//                               // dispatched as the plain event "dateSelected")
//   }
//   readonly: dateString (the date in the short format of the app's locale, no
//   time; follows a switch of locale),
//   hasDate (a date is stored), datePickerShown (the pop-up is open).
//   openPicker(), closePicker(), togglePicker() for code and tests.
//
// The pop-up lives no longer than the field on the stage: when the field's
// screen leaves the stage, or the field its window, an open pop-up closes as
// if cancelled.
//
// Skin parts: `txtDate` (required, the text field), `bmp` (required, the
// calendar button; its click toggles the pop-up), `datePicker` (required, a
// DateSpinnerPopup).
class VersatileDatePicker : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Components/VersatileDatePickerSkinMobile.qml")
    Q_PROPERTY(QDateTime date READ date WRITE setDate RESET clearDate NOTIFY dateSelected)
    Q_PROPERTY(QString dateString READ dateString NOTIFY dateStringChanged)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY dateSelected)
    Q_PROPERTY(bool datePickerShown READ datePickerShown NOTIFY datePickerShownChanged)

public:
    static inline const QString DATE_SELECTED = QStringLiteral("dateSelected");

    explicit VersatileDatePicker(QQuickItem* parent = nullptr);
    ~VersatileDatePicker() override;

    QDateTime date() const;
    void setDate(const QDateTime& date);
    void clearDate() { setDate(QDateTime()); }
    QString dateString() const;
    bool hasDate() const { return date_.isValid(); }
    bool datePickerShown() const { return shown_; }

    Q_INVOKABLE void openPicker();
    Q_INVOKABLE void closePicker();
    Q_INVOKABLE void togglePicker();

signals:
    void dateSelected();
    void dateStringChanged();
    void datePickerShownChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;

private slots:
    void onButtonPressed();
    void onDateSet(const QDateTime& date);
    void onCancelled();
    void onPopupClosed();
    void onStageLeft();

private:
    QDateTime date_;
    bool shown_ = false;
    QPointer<DateSpinnerPopup> popup_;
    ui::StageWatch stageWatch_;
};

}  // namespace nimbi::components
