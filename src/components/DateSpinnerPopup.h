#pragma once

#include "platform/ui/PopupHost.h"

#include <QDateTime>

namespace nimbi::components {

// The pop-up of a date field: a spinner of day, month and year with OK and
// cancel, kept centred over the application (at each opening and each resize
// of the window while it is open).
//
// QML API:
//   DateSpinnerPopup {
//       currentDate: someDate      // what the spinner shows; sets day, month, year
//       onDatePickerSet: (date) => ...   // OK, with currentDate
//       onDatePickerCancel: ...          // cancel
//   }
//   day (1..daysInMonth), month (0 for January to 11), year: read/write; a day
//   past the end of the month is brought back to its last day, so the three
//   always make a real date. accept() and cancel() are OK and cancel; both
//   are also dispatched as DatePickerEvent on the pop-up (not bubbling).
//   localeVariable is kept for the users that set it; the pop-up speaks the
//   application's locale.
//
// The pop-up makes its own content (DateSpinnerContent.qml: the date in words,
// the three wheels, OK and cancel, as `spinnerContent`); its skin draws the
// frame around it.
class DateSpinnerPopup : public nimbi::ui::PopupHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Skins/DateSpinnerPopupSkin.qml")
    Q_PROPERTY(QString localeVariable READ localeVariable WRITE setLocaleVariable NOTIFY
                   localeVariableChanged)
    Q_PROPERTY(
        QDateTime currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY currentDateChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY currentDateChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY currentDateChanged)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY daysInMonthChanged)
    Q_PROPERTY(QQuickItem* spinnerContent READ spinnerContent NOTIFY spinnerContentChanged)

public:
    explicit DateSpinnerPopup(QQuickItem* parent = nullptr);

    QString localeVariable() const { return localeVariable_; }
    void setLocaleVariable(const QString& locale);
    QDateTime currentDate() const { return currentDate_; }
    void setCurrentDate(const QDateTime& date);
    int day() const { return day_; }
    void setDay(int day) { setYearMonthDay(year_, month_, day); }
    int month() const { return month_; }
    void setMonth(int month) { setYearMonthDay(year_, month, day_); }
    int year() const { return year_; }
    void setYear(int year) { setYearMonthDay(year, month_, day_); }
    int daysInMonth() const;
    QQuickItem* spinnerContent() const { return content_; }

    // Shows the given day (month 0 to 11), brought back into its month; the
    // time of day of the current date is kept.
    Q_INVOKABLE void setYearMonthDay(int year, int month, int day);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

signals:
    void localeVariableChanged();
    void currentDateChanged();
    void daysInMonthChanged();
    void spinnerContentChanged();
    void datePickerSet(const QDateTime& date);
    void datePickerCancel();

protected:
    void componentComplete() override;

private:
    QString localeVariable_ = QStringLiteral("fr_FR");
    QDateTime currentDate_;
    int day_ = 0;
    int month_ = 0;
    int year_ = 0;
    QPointer<QQuickItem> content_;
};

}  // namespace nimbi::components
