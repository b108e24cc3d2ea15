#pragma once

#include "domain/model/user/UserSession.h"
#include "platform/events/Event.h"
#include "platform/ui/SkinContainer.h"
#include "shell/AppEvents.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVariant>

namespace nimbi::domain {
class ExpeditionFilter;
}  // namespace nimbi::domain
namespace nimbi::storage {
class LocalStore;
}

namespace nimbi::tracking {

// The search request of the shipment search form: "proceedSearch", bubbling,
// not cancelable, without data.
class SearchEvent : public events::Event {
public:
    static inline const QString SEARCH = shell::AppEvents::proceedSearch();
    SearchEvent() : events::Event(SEARCH, true, false) {}
};

// The shipment search form: the signed-in user's accounts, the consultation
// kinds and the commercial service types, a period and five text criteria. It
// builds the filter of a search, tells whether the mandatory choices are made,
// raises "proceedSearch" when its search button is pressed and keeps the last
// filter (criteria only) in the local store "NIMBI_VELMAR_SO", so that the form
// comes back filled.
//
// Its skin supplies the fourteen parts: the date fields `dateFrom`, `dateTo`
// (property `date`), the list fields `lstCompte`, `lstKind`, `lstPrestaComm`
// (`dataProvider`, `selectedItem`), the text inputs `txtDestName`,
// `txtDestZipCode`, `txtDestCity`, `txtRecepisse`, `txtReference` (`text`), the
// captions `labelDest`, `labelRecepisse`, `labelRef1` and the button `btnSearch`.
//
// The lists' records belong to the session and to the form (shared pointers);
// the list fields are given plain QObject pointers to them.
class SearchForm : public nimbi::ui::SkinContainer {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultSkin", "qrc:/Nimbi/Tracking/SearchFormSkin.qml")
    Q_PROPERTY(nimbi::domain::UserSession* userSession READ userSession WRITE setUserSession NOTIFY
                   userSessionChanged)
    Q_PROPERTY(QVariant expeditionKindList READ expeditionKindList NOTIFY expeditionKindListChanged)

public:
    explicit SearchForm(QQuickItem* parent = nullptr);
    ~SearchForm() override;

    domain::UserSession* userSession() const { return session_; }
    // A missing session is ignored; another one fills the lists, the captions
    // and then the form (setForm). The form's own copy of the last filter goes
    // when the session is another user's.
    void setUserSession(domain::UserSession* session);
    // The consultation kinds for `lstKind`, as plain objects.
    QVariant expeditionKindList() const;

    // Builds a new filter from the form (a QVariant holding a shared
    // ExpeditionFilter) and keeps a copy of its criteria in the local store.
    Q_INVOKABLE QVariant getData();
    QSharedPointer<domain::ExpeditionFilter> data();
    // Fills the form from a filter, then from the kept one (setForm).
    Q_INVOKABLE void setData(const QVariant& filter);
    void setData(const QSharedPointer<domain::ExpeditionFilter>& filter);

    // The kept filter: the store's, when the store holds anything; this form's
    // last one when the store is empty.
    QSharedPointer<domain::ExpeditionFilter> safeFilter() const;
    void setSafeFilter(const QSharedPointer<domain::ExpeditionFilter>& filter);

    Q_INVOKABLE void reset();
    Q_INVOKABLE void setForm();
    Q_INVOKABLE bool isMandatoryFieldsComplete() const;
    // Null for all accounts, else a list of the selected account.
    QVariant getSelectedComptes() const;
    // Every service type for all services, else a list of the selected one.
    QVariant getSelectedTypePrestations() const;

    // The store the filter is kept in (tests may give their own).
    void setStore(const QSharedPointer<storage::LocalStore>& store) { store_ = store; }

signals:
    void userSessionChanged();
    void expeditionKindListChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;
    QString currentSkinState() const override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void onSearchClicked();

private:
    QObject* part(const char* name) const;
    QString text(const char* name) const;
    void setText(const char* name, const QString& value);
    QDateTime date(const char* name) const;
    void setDate(const char* name, const QDateTime& value);
    // The record behind a list field's selection (by identity), or null.
    QSharedPointer<QObject> selected(const char* name,
                                     const QList<QSharedPointer<QObject>>& entries) const;
    void select(const char* name, const QSharedPointer<QObject>& entry);
    void setEntries(const char* name, const QList<QSharedPointer<QObject>>& entries);
    void fillLists();
    void setCaptions();
    QSharedPointer<domain::ExpeditionFilter> buildFilter() const;

    QPointer<domain::UserSession> session_;
    QString sessionUser_;
    QSharedPointer<storage::LocalStore> store_;
    QSharedPointer<domain::ExpeditionFilter> safeFilter_;
    QSharedPointer<QObject> allComptes_;
    QSharedPointer<QObject> allPresta_;
    QList<QSharedPointer<QObject>> comptes_;
    QList<QSharedPointer<QObject>> kinds_;
    QList<QSharedPointer<QObject>> prestations_;
    QMetaObject::Connection searchConnection_;
};

}  // namespace nimbi::tracking
