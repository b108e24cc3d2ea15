// The list picker and the date picker on a screen, driven as a user would:
// taps on the field, the list and the buttons, the device BACK key, and the
// screen leaving the stage while a pop-up is open.

#include "support/SceneHelpers.h"

#include "components/ComponentsModule.h"
#include "components/DatePickerEvent.h"
#include "components/DateSpinnerPopup.h"
#include "components/DropDownPopUp.h"
#include "components/VersatileComboBox.h"
#include "components/VersatileDatePicker.h"
#include "domain/model/filters/AllComptes.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/ViewNavigator.h"

#include "platform/i18n/ResourceManager.h"

#include <QSignalSpy>
#include <QStyleHints>

using namespace nimbi;
using components::DateSpinnerPopup;
using components::VersatileComboBox;
using components::VersatileDatePicker;

// A screen with an account picker and a date field, in a navigator; the
// screen notes its BACK hook, so a key that reaches it shows in `log`.
static const QByteArray SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
Item {
    id: app
    property var log: []
    property alias nav: navigator
    property Component form: formScreen
    property Component other: otherScreen
    Component {
        id: formScreen
        NimbiView {
            objectName: "form"
            function backKeyPressed(event) { app.log = app.log.concat(["back"]) }
            Column {
                width: parent.width
                spacing: 10
                VersatileComboBox {
                    objectName: "lstCompte"
                    width: parent.width
                    prompt: "Account"
                }
                VersatileComboBox {
                    objectName: "lstNames"
                    width: parent.width
                    labelField: "name"
                    dataProvider: [ { name: "Lyon", code: 69 }, { name: "Nantes", code: 44 } ]
                }
                VersatileDatePicker {
                    objectName: "dateFrom"
                    width: parent.width
                }
                VersatileComboBox {
                    objectName: "lstModel"
                    width: parent.width
                    labelField: "label"
                    dataProvider: ListModel {
                        ListElement { label: "first" }
                        ListElement { label: "second" }
                    }
                }
            }
        }
    }
    Component { id: otherScreen; NimbiView { objectName: "other" } }
    ViewNavigator { id: navigator; anchors.fill: parent }
})";

class TstPickers : public QObject {
    Q_OBJECT

    struct Accounts {
        domain::AllComptes all;
        domain::Compte north, south;
        Accounts() {
            all.setNom(QStringLiteral("All accounts"));
            north.setNom(QStringLiteral("Transports du Nord et de la Picardie réunis SARL"));
            north.setLibelleSA(QStringLiteral("Lille"));
            south.setNom(QStringLiteral("Sud Fret"));
            south.setLibelleSA(QStringLiteral("Marseille"));
        }
        QVariantList list() {
            return {QVariant::fromValue<QObject*>(&all), QVariant::fromValue<QObject*>(&north),
                    QVariant::fromValue<QObject*>(&south)};
        }
    };

    // The scene with the form screen pushed, on a phone.
    static QQuickItem* start(test::Scene& scene) {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        QQuickItem* root = scene.load(SCENE);
        if (!root) return nullptr;
        navigator(root)->pushView(root->property("form"));
        QTest::qWait(20);
        return root;
    }
    static ui::ViewNavigator* navigator(QQuickItem* root) {
        return root->property("nav").value<ui::ViewNavigator*>();
    }
    static QStringList takeLog(QQuickItem* root) {
        const QStringList log = root->property("log").toStringList();
        root->setProperty("log", QVariantList());
        return log;
    }
    static QQuickItem* part(ui::SkinHost* host, const char* name) {
        return qobject_cast<QQuickItem*>(host->part(QString::fromLatin1(name)));
    }
    static QQuickItem* findItem(QQuickItem* in, const QString& name) {
        for (QQuickItem* child : in->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = findItem(child, name)) return found;
        }
        return nullptr;
    }
    // Row `i` of the open list.
    static QQuickItem* row(VersatileComboBox* picker, int i) {
        QQuickItem* list = part(picker, "lstPopup");
        return list ? findItem(list, QStringLiteral("row%1").arg(i)) : nullptr;
    }
    // The account picker, filled with the accounts, the all-accounts entry chosen.
    static VersatileComboBox* accountPicker(test::Scene& scene, Accounts& accounts) {
        auto* picker = scene.root->findChild<VersatileComboBox*>(QStringLiteral("lstCompte"));
        if (!picker) return nullptr;
        picker->setDataProvider(accounts.list());
        picker->setSelectedItem(QVariant::fromValue<QObject*>(&accounts.all));
        return picker;
    }

private slots:
    void initTestCase() { components::registerQmlTypes(); }
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    // Opening shows the chosen entry selected over the whole stage, ahead of
    // the screen's BACK; a tap on another entry closes the list, stores it,
    // changes the button's three-line label and announces it once.
    void openAndChoose() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        Accounts accounts;
        VersatileComboBox* picker = accountPicker(scene, accounts);
        QVERIFY(picker);
        QCOMPARE(picker->label(), accounts.all.label());
        QCOMPARE(picker->selectedIndex(), 0);
        ui::KeyRouter* router = ui::KeyRouter::of(&scene.view);
        const int screenListeners = router->listenerCount();

        QSignalSpy changed(picker, &VersatileComboBox::selectedItemChanged);
        int events = 0;
        events::EventDispatcher::addEventListener(picker, VersatileComboBox::SELECTED_ITEM_CHANGED,
                                                  picker, [&events](events::Event&) { ++events; });
        scene.click(part(picker, "btnSelect"));
        QVERIFY(picker->listShown());
        QCOMPARE(picker->listIndex(), 0);
        QCOMPARE(router->listenerCount(), screenListeners + 1);
        auto* popup = qobject_cast<components::DropDownPopUp*>(part(picker, "myAlert"));
        QVERIFY(popup && popup->isOpen() && popup->modal());
        QCOMPARE(QRectF(popup->position(), popup->size()), QRectF(0, 0, 480, 800));
        QTRY_VERIFY(row(picker, 1));
        QCOMPARE(part(picker, "lstPopup")->property("currentIndex").toInt(), 0);

        QVERIFY(popup->chrome()->isVisible());
        scene.click(row(picker, 1));
        QVERIFY(!picker->listShown());
        QVERIFY(!popup->isOpen());
        QCOMPARE(picker->selectedItem().value<QObject*>(), &accounts.north);
        QCOMPARE(picker->selectedIndex(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(events, 1);
        QCOMPARE(router->listenerCount(), screenListeners);
        const QStringList lines = picker->label().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(),
                 QStringLiteral("Transports du Nord et de la Picardie réunis SARL").left(35));
        QCOMPARE(lines.last(), QStringLiteral("Lille"));
        QCOMPARE(part(picker, "btnSelect")->property("label").toString(), picker->label());
    }

    // A tap on the entry already chosen leaves the list open; a double tap on
    // it, the close button or BACK close it without a change, and BACK goes
    // no further than the list.
    void closeWithoutChange_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("double tap") << "double tap";
        QTest::newRow("close button") << "close button";
        QTest::newRow("BACK") << "BACK";
    }
    void closeWithoutChange() {
        QFETCH(QString, how);
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        Accounts accounts;
        VersatileComboBox* picker = accountPicker(scene, accounts);
        ui::KeyRouter* router = ui::KeyRouter::of(&scene.view);
        const int screenListeners = router->listenerCount();
        QSignalSpy changed(picker, &VersatileComboBox::selectedItemChanged);

        scene.click(part(picker, "btnSelect"));
        QTRY_VERIFY(row(picker, 0));
        scene.click(row(picker, 0));
        QVERIFY(picker->listShown());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);

        if (how == "double tap")
            QTest::mouseDClick(&scene.view, Qt::LeftButton, {},
                               test::Scene::centreOf(row(picker, 0)));
        else if (how == "close button")
            scene.click(part(picker, "closeButton"));
        else
            QTest::keyClick(&scene.view, Qt::Key_Back);
        QVERIFY(!picker->listShown());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picker->selectedItem().value<QObject*>(), &accounts.all);
        QCOMPARE(router->listenerCount(), screenListeners);
        QVERIFY(takeLog(root).isEmpty());

        // With the list closed, BACK is the screen's again.
        QTest::keyClick(&scene.view, Qt::Key_Back);
        QCOMPARE(takeLog(root), QStringList{"back"});
    }

    // None, false, 0 and the empty text leave the choice and the label; an
    // entry of another kind keeps the label; the index writes the entry.
    void selectionRules() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        Accounts accounts;
        VersatileComboBox* picker = accountPicker(scene, accounts);
        QSignalSpy changed(picker, &VersatileComboBox::selectedItemChanged);
        for (const QVariant& empty : {QVariant(), QVariant::fromValue<QObject*>(nullptr),
                                      QVariant(QString()), QVariant(0), QVariant(false)})
            picker->setSelectedItem(empty);
        picker->setSelectedItem(QVariant::fromValue<QObject*>(&accounts.all));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picker->selectedItem().value<QObject*>(), &accounts.all);

        picker->setSelectedIndex(2);
        QCOMPARE(picker->selectedItem().value<QObject*>(), &accounts.south);
        QCOMPARE(picker->label(), accounts.south.label());
        QCOMPARE(changed.count(), 1);

        domain::TypePrestationCommerciale service;
        service.setLibelle(QStringLiteral("Express"));
        picker->setSelectedItem(QVariant::fromValue<QObject*>(&service));
        QCOMPARE(picker->label(), QStringLiteral("Express"));
        QCOMPARE(picker->selectedIndex(), -1);
        domain::TypeConsultation kind;
        kind.setLabel(QStringLiteral("In progress"));
        picker->setSelectedItem(QVariant::fromValue<QObject*>(&kind));
        QCOMPARE(picker->label(), QStringLiteral("In progress"));
        QObject stranger;
        picker->setSelectedItem(QVariant::fromValue(&stranger));
        QCOMPARE(picker->label(), QStringLiteral("In progress"));
        QCOMPARE(changed.count(), 4);

        // The lists of the session hold shared records: the entries are the
        // records themselves, and a shared pointer selects its record.
        auto shared = QSharedPointer<QObject>(new domain::Compte);
        qobject_cast<domain::Compte*>(shared.data())->setNom(QStringLiteral("Shared"));
        picker->setDataProvider(
            QVariantList{QVariant::fromValue(QSharedPointer<QObject>(new domain::AllComptes)),
                         QVariant::fromValue(shared)});
        QCOMPARE(picker->count(), 2);
        picker->setSelectedItem(QVariant::fromValue(shared));
        QCOMPARE(picker->selectedIndex(), 1);
        QCOMPARE(picker->selectedItem().value<QObject*>(), shared.data());
        QCOMPARE(picker->label().section(u'\n', 0, 0), QStringLiteral("Shared"));
    }

    // A JS array labelled by a field, and a list model whose rows are maps of
    // their roles: the rows show the field, a pick stores the entry.
    void scriptAndModelProviders() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        for (const char* name : {"lstNames", "lstModel"}) {
            auto* picker = root->findChild<VersatileComboBox*>(QString::fromLatin1(name));
            QVERIFY(picker);
            QCOMPARE(picker->count(), 2);
            QCOMPARE(picker->selectedIndex(), -1);
            QVERIFY(picker->label().isEmpty());
            scene.click(part(picker, "btnSelect"));
            QTRY_VERIFY(row(picker, 1));
            QCOMPARE(picker->listIndex(), -1);
            scene.click(row(picker, 1));
            QVERIFY(!picker->listShown());
            QCOMPARE(picker->selectedIndex(), 1);
            const QString expected = name == QByteArray("lstNames") ? "Nantes" : "second";
            QCOMPARE(picker->label(), expected);
            QCOMPARE(picker->rowLabel(picker->entryAt(0)),
                     name == QByteArray("lstNames") ? QString("Lyon") : QString("first"));
        }
    }

    // The screen leaves the stage (another screen is pushed over it) while the
    // list is open: the list closes and the BACK listener goes, so BACK and
    // taps reach the screen on top. The field destroyed while open leaves
    // nothing behind either.
    void listLivesNoLongerThanItsScreen() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        Accounts accounts;
        VersatileComboBox* picker = accountPicker(scene, accounts);
        ui::KeyRouter* router = ui::KeyRouter::of(&scene.view);
        const int screenListeners = router->listenerCount();
        scene.click(part(picker, "btnSelect"));
        QVERIFY(picker->listShown());
        auto* popup = qobject_cast<ui::PopupHost*>(part(picker, "myAlert"));

        navigator(root)->pushView(root->property("other"));
        QVERIFY(!picker->listShown());
        QVERIFY(!popup->isOpen());
        QTRY_VERIFY(!popup->onStage());
        // Only the screen on top listens now.
        QCOMPARE(router->listenerCount(), screenListeners);
        QCOMPARE(picker->selectedItem().value<QObject*>(), &accounts.all);

        // Back on the form: the list opens again as usual.
        navigator(root)->popView();
        scene.click(part(picker, "btnSelect"));
        QVERIFY(picker->listShown());
        QCOMPARE(router->listenerCount(), screenListeners + 1);

        // The field destroyed while its list is open.
        QPointer<ui::PopupHost> goneList(popup);
        delete picker;
        QVERIFY(!goneList);
        QCOMPARE(router->listenerCount(), screenListeners);
        QTest::keyClick(&scene.view, Qt::Key_Back);
        QCOMPARE(takeLog(root), QStringList{"back"});
    }

    // ---- The date picker.

    static VersatileDatePicker* dateField(test::Scene& scene) {
        return scene.root->findChild<VersatileDatePicker*>(QStringLiteral("dateFrom"));
    }
    static DateSpinnerPopup* spinner(VersatileDatePicker* field) {
        return qobject_cast<DateSpinnerPopup*>(field->part(QStringLiteral("datePicker")));
    }
    static QQuickItem* spinnerPart(DateSpinnerPopup* popup, const char* name) {
        return popup->spinnerContent()
                   ? popup->spinnerContent()->property(name).value<QQuickItem*>()
                   : nullptr;
    }
    static QString shortText(QDate day) {
        return QLocale(i18n::ResourceManager::getInstance()->locale())
            .toString(day, QLocale::ShortFormat);
    }
    // Turns a wheel by `rows` rows (positive: to later values) with a slow drag.
    static void turn(test::Scene& scene, QQuickItem* wheel, int rows) {
        const qreal rowHeight = wheel->height() / 3;
        const QPoint from = test::Scene::centreOf(wheel);
        const QPoint to = from - QPoint(0, int(rows * rowHeight));
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 20; ++i)
            QTest::mouseMove(&scene.view, from + (to - from) * i / 20, 20);
        QTest::qWait(200);
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, to, 20);
        QTRY_VERIFY(!wheel->property("moving").toBool());
    }

    // A field with no date reads the present moment and shows today; the
    // calendar button opens the pop-up on today, centred over the application
    // and not modal, and BACK leaves it open; a turn of the device centres it
    // again.
    void dateFieldWithoutDate() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        VersatileDatePicker* field = dateField(scene);
        QVERIFY(field && !field->hasDate());
        QVERIFY(qAbs(field->date().secsTo(QDateTime::currentDateTime())) < 5);
        const QDate today = QDate::currentDate();
        QCOMPARE(field->dateString(), shortText(today));
        QCOMPARE(field->part(QStringLiteral("txtDate"))->property("text").toString(),
                 shortText(today));

        scene.click(qobject_cast<QQuickItem*>(field->part(QStringLiteral("bmp"))));
        QVERIFY(field->datePickerShown());
        DateSpinnerPopup* popup = spinner(field);
        QVERIFY(popup->isOpen() && !popup->modal());
        QCOMPARE(popup->currentDate().date(), today);
        QCOMPARE(spinnerPart(popup, "daySpinner")->property("currentIndex").toInt(),
                 today.day() - 1);
        QCOMPARE(spinnerPart(popup, "monthSpinner")->property("currentIndex").toInt(),
                 today.month() - 1);
        const auto centred = [&] {
            return popup->position() ==
                   QPointF(std::floor(std::max(0.0, scene.view.width() - popup->width()) / 2),
                           std::floor(std::max(0.0, scene.view.height() - popup->height()) / 2));
        };
        QVERIFY(popup->width() > 0 && centred());

        QTest::keyClick(&scene.view, Qt::Key_Back);
        QVERIFY(field->datePickerShown());
        scene.view.resize(800, 480);
        QTRY_VERIFY(popup->x() > 100);
        QVERIFY(centred());
    }

    // The day wheel's range follows the month and the year, and OK stores the
    // date the wheels show: 31 January turned to February gives 28 February,
    // announced once, with the field's text following.
    void okStoresTheDateShown() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        VersatileDatePicker* field = dateField(scene);
        field->setDate(QDateTime(QDate(2026, 1, 31), QTime(9, 30)));
        QSignalSpy selected(field, &VersatileDatePicker::dateSelected);
        scene.click(qobject_cast<QQuickItem*>(field->part(QStringLiteral("bmp"))));
        DateSpinnerPopup* popup = spinner(field);
        QQuickItem* days = spinnerPart(popup, "daySpinner");
        QCOMPARE(days->property("count").toInt(), 31);
        QCOMPARE(days->property("currentIndex").toInt(), 30);

        turn(scene, spinnerPart(popup, "monthSpinner"), 1);
        QCOMPARE(popup->month(), 1);
        QCOMPARE(popup->day(), 28);
        QCOMPARE(days->property("count").toInt(), 28);
        QCOMPARE(days->property("currentIndex").toInt(), 27);
        turn(scene, days, -2);
        QCOMPARE(days->property("currentIndex").toInt(), 25);

        int sets = 0;
        events::EventDispatcher::addEventListener(
            popup, components::DatePickerEvent::DATE_PICKER_SET, popup,
            [&sets](events::Event& e) { sets += e.field(QStringLiteral("date")).isValid(); });
        scene.click(spinnerPart(popup, "okButton"));
        QVERIFY(!field->datePickerShown());
        QTRY_VERIFY(!popup->onStage());
        QCOMPARE(field->date(), QDateTime(QDate(2026, 2, 26), QTime(9, 30)));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(sets, 1);
        QCOMPARE(field->part(QStringLiteral("txtDate"))->property("text").toString(),
                 shortText(QDate(2026, 2, 26)));

        // Writing a date is announced every time, the same date again too.
        field->setDate(field->date());
        field->setDate(field->date());
        QCOMPARE(selected.count(), 3);
    }

    // Cancel, or the calendar button pressed again, close the pop-up and
    // leave the date alone, whatever the wheels show.
    void closeWithoutDate_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("calendar button") << "calendar button";
    }
    void closeWithoutDate() {
        QFETCH(QString, how);
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        VersatileDatePicker* field = dateField(scene);
        const QDateTime day(QDate(2025, 6, 15), QTime(0, 0));
        field->setDate(day);
        QSignalSpy selected(field, &VersatileDatePicker::dateSelected);
        auto* bmp = qobject_cast<QQuickItem*>(field->part(QStringLiteral("bmp")));
        scene.click(bmp);
        DateSpinnerPopup* popup = spinner(field);
        turn(scene, spinnerPart(popup, "daySpinner"), 2);
        QCOMPARE(popup->day(), 17);
        scene.click(how == "cancel" ? spinnerPart(popup, "cancelButton") : bmp);
        QVERIFY(!field->datePickerShown());
        QVERIFY(!popup->isOpen());
        QCOMPARE(field->date(), day);
        QCOMPARE(selected.count(), 0);
    }

    // The field's screen leaves the stage while the pop-up is open: it closes
    // as cancelled and the date stays.
    void datePopupLivesNoLongerThanItsScreen() {
        test::Scene scene;
        QQuickItem* root = start(scene);
        QVERIFY(root);
        VersatileDatePicker* field = dateField(scene);
        scene.click(qobject_cast<QQuickItem*>(field->part(QStringLiteral("bmp"))));
        DateSpinnerPopup* popup = spinner(field);
        QVERIFY(popup->isOpen());
        QSignalSpy cancelled(popup, &DateSpinnerPopup::datePickerCancel);
        QSignalSpy selected(field, &VersatileDatePicker::dateSelected);

        navigator(root)->pushView(root->property("other"));
        QVERIFY(!field->datePickerShown());
        QVERIFY(!popup->isOpen());
        QTRY_VERIFY(!popup->onStage());
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(selected.count(), 0);
        QVERIFY(!field->hasDate());
    }

    // The pop-up stands inside the stage at every density, its OK and cancel
    // buttons included: on a stage too narrow for it (a 480-wide phone of
    // density 320) its wheels and texts shrink; where it fits it keeps the
    // density's size.
    void datePopupFitsTheStage_data() {
        QTest::addColumn<int>("density");
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("320 on 480") << 320 << QSize(480, 800) << true;
        QTest::newRow("320 on 540") << 320 << QSize(540, 960) << true;
        QTest::newRow("320 on 1080") << 320 << QSize(1080, 1920) << false;
        QTest::newRow("320 turned") << 320 << QSize(800, 480) << false;
        QTest::newRow("240 on 480") << 240 << QSize(480, 800) << false;
        QTest::newRow("240 on 320") << 240 << QSize(320, 480) << true;
        QTest::newRow("160 on 320") << 160 << QSize(320, 480) << false;
    }
    void datePopupFitsTheStage() {
        QFETCH(int, density);
        QFETCH(QSize, stage);
        QFETCH(bool, shrunk);
        runtime::Platform::instance().setDensityOverride(density);
        test::Scene scene(stage);
        QQuickItem* root = start(scene);
        QVERIFY(root);
        VersatileDatePicker* field = dateField(scene);
        scene.click(qobject_cast<QQuickItem*>(field->part(QStringLiteral("bmp"))));
        DateSpinnerPopup* popup = spinner(field);
        QVERIFY(popup->isOpen());
        QVERIFY(test::standsStill(popup->chrome()));
        const QRectF inStage(QPointF(0, 0), QSizeF(stage));
        const auto rectOf = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QVERIFY2(inStage.contains(rectOf(popup->chrome())),
                 qPrintable(QStringLiteral("%1 wide at %2")
                                .arg(popup->chrome()->width())
                                .arg(rectOf(popup->chrome()).x())));
        for (const char* name : {"okButton", "cancelButton", "yearSpinner", "currentDateLabel"})
            QVERIFY2(inStage.contains(rectOf(spinnerPart(popup, name))), name);
        const qreal unit = popup->spinnerContent()->property("unit").toReal();
        const qreal densityUnit = density == 320 ? 2 : density == 240 ? 1.5 : 1;
        QCOMPARE(unit < densityUnit, shrunk);
    }

    // The pop-up's day, month and year always make a real date.
    void spinnerKeepsARealDate_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("31 Jan to February")
            << QDate(2026, 1, 31) << "month" << 1 << QDate(2026, 2, 28);
        QTest::newRow("leap February") << QDate(2024, 1, 31) << "month" << 1 << QDate(2024, 2, 29);
        QTest::newRow("29 Feb to a common year")
            << QDate(2024, 2, 29) << "year" << 2025 << QDate(2025, 2, 28);
        QTest::newRow("31 Mar to April")
            << QDate(2026, 3, 31) << "month" << 3 << QDate(2026, 4, 30);
        QTest::newRow("day past the month")
            << QDate(2026, 2, 10) << "day" << 31 << QDate(2026, 2, 28);
        QTest::newRow("month out of range")
            << QDate(2026, 5, 10) << "month" << 14 << QDate(2026, 12, 10);
    }
    void spinnerKeepsARealDate() {
        QFETCH(QDate, from);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QDate, shown);
        DateSpinnerPopup popup;
        popup.setCurrentDate(QDateTime(from, QTime(8, 0)));
        popup.setProperty(field.toLatin1().constData(), value);
        QCOMPARE(popup.currentDate(), QDateTime(shown, QTime(8, 0)));
        QCOMPARE(popup.day(), shown.day());
        QCOMPARE(popup.month(), shown.month() - 1);
        QCOMPARE(popup.year(), shown.year());
        QCOMPARE(popup.daysInMonth(), shown.daysInMonth());
    }
};

QTEST_MAIN(TstPickers)
#include "tst_Pickers.moc"
