/*
 * Turns the entry fields of a skin into a shipment filter and back again. Parts are looked up by
 * name on the skin item at each access, and writes to a missing part do nothing, so form values
 * can be set before a skin is there. A session supplies the list records; setUserSession() stores
 * them first and restores the form last, because selections are matched against those records by
 * pointer. data() reads the fields into a filter and keeps a second one through setSafeFilter(),
 * which setForm() later reads back.
 */
#include "tracking/SearchForm.h"

#include "domain/model/filters/AllComptes.h"
#include "domain/model/filters/AllTypePrestationCommerciale.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "domain/model/user/UserSession.h"
#include "platform/events/EventDispatcher.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/storage/LocalStore.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"

#include <QJSValue>

namespace nimbi::tracking {

using domain::ExpeditionFilter;
using domain::field::RecordPtr;

namespace {

// These names serve twice: skinParts() declares them, and part() reads the skin item's property of
// the same name. A spelling changed here has to change in the skin as well.
const QList<QByteArray> LIST_PARTS = {"lstCompte", "lstKind", "lstPrestaComm"};
const QList<QByteArray> DATE_PARTS = {"dateFrom", "dateTo"};
const QList<QByteArray> TEXT_PARTS = {"txtDestName", "txtDestZipCode", "txtDestCity",
                                      "txtRecepisse", "txtReference"};
const QList<QByteArray> LABEL_PARTS = {"labelDest", "labelRecepisse", "labelRef1"};

// Keeps only entries whose type is exactly RecordPtr and whose pointer is set, in their order; an
// invalid value gives an empty list. Callers can thus use the records without a null check.
QList<RecordPtr> recordsOf(const QVariant& list) {
    QList<RecordPtr> out;
    for (const QVariant& v : list.toList())
        if (v.metaType() == QMetaType::fromType<RecordPtr>())
            if (RecordPtr r = v.value<RecordPtr>()) out.append(r);
    return out;
}

// Hands out bare pointers, which do not keep the records alive: comptes_, kinds_ and prestations_
// have to hold them while a list field shows them.
QVariant plainList(const QList<RecordPtr>& records) {
    QVariantList out;
    for (const RecordPtr& r : records) out.append(QVariant::fromValue(r.data()));
    return out;
}

// Unlike with plainList(), each entry shares ownership of its record and has the type that
// recordsOf() accepts.
QVariant sharedList(const QList<RecordPtr>& records) {
    QVariantList out;
    for (const RecordPtr& r : records) out.append(QVariant::fromValue(r));
    return out;
}

// Accepts a filter held under its own type or as a general record. Another type, or a record that
// is no filter, gives null, which setData() ignores.
QSharedPointer<ExpeditionFilter> filterOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QSharedPointer<ExpeditionFilter>>())
        return value.value<QSharedPointer<ExpeditionFilter>>();
    if (value.metaType() == QMetaType::fromType<RecordPtr>())
        return qSharedPointerObjectCast<ExpeditionFilter>(value.value<RecordPtr>());
    return {};
}

// Keeps the time of day: 15 March 14:30 gives 8 March 14:30.
QDateTime sevenDaysBefore(const QDateTime& now) {
    return now.addDays(-7);
}

}  // namespace

// A null store is allowed for: safeFilter() and setSafeFilter() then work with the copy in memory
// alone.
SearchForm::SearchForm(QQuickItem* parent)
    : SkinContainer(parent),
      store_(storage::LocalStore::getLocal(shell::ConstantUtils::SHARED_OBJECT_NAME)) {}

SearchForm::~SearchForm() = default;

QList<ui::SkinHost::PartDeclaration> SearchForm::skinParts() const {
    auto parts = SkinContainer::skinParts();
    for (const auto& list : {LIST_PARTS, DATE_PARTS, TEXT_PARTS, LABEL_PARTS})
        for (const QByteArray& name : list) parts.append({name, true, PartKind::Item});
    parts.append({"btnSearch", true, PartKind::Item});
    return parts;
}

void SearchForm::attachPart(const QByteArray& name, QObject* p) {
    SkinContainer::attachPart(name, p);
    if (name == "btnSearch") {
        // Drops the link to an earlier button first, so that a replaced button no longer raises
        // searches.
        disconnect(searchConnection_);
        // The string-based connect needs a signal of exactly this signature; a part without
        // clicked() is accepted and left unconnected.
        if (p->metaObject()->indexOfSignal("clicked()") >= 0)
            searchConnection_ = connect(p, SIGNAL(clicked()), this, SLOT(onSearchClicked()));
    } else if (name == "lstCompte") {
        // Accounts filled in before the skin came reach the field now, as do the service types
        // below. The kinds are not pushed here; they are published through the expeditionKindList
        // property.
        setEntries("lstCompte", comptes_);
    } else if (name == "lstPrestaComm") {
        setEntries("lstPrestaComm", prestations_);
    }
}

void SearchForm::detachPart(const QByteArray& name, QObject* p) {
    if (name == "btnSearch") disconnect(searchConnection_);
    SkinContainer::detachPart(name, p);
}

QString SearchForm::currentSkinState() const {
    return isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void SearchForm::itemChange(ItemChange change, const ItemChangeData& value) {
    SkinContainer::itemChange(change, value);
    // The skin state depends on isEnabled() alone, so this is the one item change that has to
    // refresh it.
    if (change == ItemEnabledHasChanged) updateSkinState();
}

void SearchForm::onSearchClicked() {
    SearchEvent event;
    events::EventDispatcher::dispatchEvent(this, event);
}

// Null covers both no skin yet and a skin without that property; the helpers below then return an
// empty value or do nothing.
QObject* SearchForm::part(const char* name) const {
    return skinItem() ? skinItem()->property(name).value<QObject*>() : nullptr;
}

QString SearchForm::text(const char* name) const {
    QObject* p = part(name);
    return p ? p->property("text").toString() : QString();
}

void SearchForm::setText(const char* name, const QString& value) {
    if (QObject* p = part(name)) p->setProperty("text", value);
}

QDateTime SearchForm::date(const char* name) const {
    QObject* p = part(name);
    if (!p) return {};
    const QVariant v = p->property("date");
    // A date set by QML script can arrive wrapped in a QJSValue and has to be unwrapped. A value
    // that is no date ends as an invalid QDateTime, which the callers test for.
    return v.metaType() == QMetaType::fromType<QJSValue>() ? v.value<QJSValue>().toDateTime()
                                                           : v.toDateTime();
}

void SearchForm::setDate(const char* name, const QDateTime& value) {
    if (QObject* p = part(name)) p->setProperty("date", value);
}

RecordPtr SearchForm::selected(const char* name, const QList<RecordPtr>& entries) const {
    QObject* p = part(name);
    if (!p) return {};
    const QVariant v = p->property("selectedItem");
    QObject* object = domain::field::objectOf(v);
    if (!object && v.metaType() == QMetaType::fromType<QJSValue>())
        object = v.value<QJSValue>().toQObject();
    if (!object) return {};
    // Compares pointers, not contents: an equal record that is not in the list counts as no
    // selection. Returning the list's own shared pointer avoids starting a second ownership from a
    // bare one.
    for (const RecordPtr& e : entries)
        if (e.data() == object) return e;
    return {};
}

void SearchForm::select(const char* name, const RecordPtr& entry) {
    QObject* p = part(name);
    // A null entry leaves the present selection alone instead of clearing it; setForm() relies on
    // this when there are no kinds.
    if (p && entry) p->setProperty("selectedItem", QVariant::fromValue(entry.data()));
}

void SearchForm::setEntries(const char* name, const QList<RecordPtr>& entries) {
    if (QObject* p = part(name)) p->setProperty("dataProvider", plainList(entries));
}

QVariant SearchForm::expeditionKindList() const {
    return plainList(kinds_);
}

void SearchForm::setUserSession(domain::UserSession* session) {
    if (!session) return;
    // Another user's form starts without this form's copy of the last filter;
    // the store's copy follows the store's own rules.
    const QString user = session->identifiant();
    if (!sessionUser_.isNull() && user != sessionUser_) safeFilter_.clear();
    // An empty but non-null string records a user without an identifier. Null is left to mean that
    // no session has come yet, in which case a filter set beforehand is kept.
    sessionUser_ = user.isNull() ? QStringLiteral("") : user;
    session_ = session;
    kinds_ = recordsOf(session->expeditionKindList());
    // Sent before setForm() below, so that a field bound to the property can have its kinds by the
    // time one is selected.
    emit expeditionKindListChanged();
    fillLists();
    setCaptions();
    emit userSessionChanged();
    setForm();
}

// Needs session_ to be set. The "all" entry is made anew and put at index 0 of both lists, which
// other methods count on: reset() selects first(), and getSelectedTypePrestations() cuts it off.
void SearchForm::fillLists() {
    allComptes_ = domain::field::makeRecord<domain::AllComptes>();
    allPresta_ = domain::field::makeRecord<domain::AllTypePrestationCommerciale>();
    comptes_ = {allComptes_};
    comptes_ += recordsOf(session_->comptes());
    prestations_ = {allPresta_};
    prestations_ += recordsOf(session_->typePrestationCommerciale());
    setEntries("lstCompte", comptes_);
    setEntries("lstPrestaComm", prestations_);
}

// Needs session_ to be set. The client's own wording comes first, and the resource text is used
// only where the session has none.
void SearchForm::setCaptions() {
    auto* bundle = i18n::ResourceManager::getInstance();
    const domain::UserSession* s = session_;
    setText("labelDest", s->hasClientLibelleForDestination()
                             ? s->getClientLibelleForDestination()
                             : bundle->getString(QStringLiteral("EXPE_SEARCH_DEST")));
    setText("labelRecepisse", s->hasClientLibelleForRecepisse()
                                  ? s->getClientLibelleForRecepisse()
                                  : bundle->getString(QStringLiteral("EXPE_SEARCH_RECEPISSE")));
    setText("labelRef1", s->hasClientLibelleForReference1()
                             ? s->getClientLibelleForReference1()
                             : bundle->getString(QStringLiteral("EXPE_SEARCH_REFERENCE")));
}

QVariant SearchForm::getSelectedComptes() const {
    const RecordPtr compte = selected("lstCompte", comptes_);
    // No selection and the "all" entry give the same invalid value, which recordsOf() reads as an
    // empty list and setForm() as all accounts.
    if (!compte || compte == allComptes_) return {};
    return sharedList({compte});
}

QVariant SearchForm::getSelectedTypePrestations() const {
    const RecordPtr presta = selected("lstPrestaComm", prestations_);
    // The "all" entry stands for the real services and is itself left out: with three services the
    // list has four entries, and mid(1) returns the three. Without a selection the result is an
    // empty list.
    if (presta == allPresta_) return sharedList(prestations_.mid(1));
    return presta ? sharedList({presta}) : sharedList({});
}

// The "all" entries satisfy this test like any other entry; the kind and the text criteria have no
// part in it.
bool SearchForm::isMandatoryFieldsComplete() const {
    return date("dateFrom").isValid() && date("dateTo").isValid() &&
           selected("lstCompte", comptes_) && selected("lstPrestaComm", prestations_);
}

QSharedPointer<ExpeditionFilter> SearchForm::buildFilter() const {
    auto filter = domain::field::makeRecord<ExpeditionFilter>();
    // Read once, so that two missing dates give the same start and end.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime from = date("dateFrom");
    const QDateTime to = date("dateTo");
    filter->setStartDate(from.isValid() ? from : now);
    filter->setEndDate(to.isValid() ? to : now);
    filter->setComptes(getSelectedComptes());
    // Without a chosen kind the setter is not called, and the new filter keeps its initial one.
    if (auto kind = qSharedPointerObjectCast<domain::TypeConsultation>(selected("lstKind", kinds_)))
        filter->setTypeConsultationObject(kind);
    filter->setTypePrestationCommerciale(getSelectedTypePrestations());
    // City and recipient are put in capitals, so "Lyon" is searched, and kept, as "LYON"; the
    // other texts go in as typed.
    filter->setVille(text("txtDestCity").toUpper());
    filter->setCodePostal(text("txtDestZipCode"));
    filter->setDestinataire(text("txtDestName").toUpper());
    filter->setRecepisse(text("txtRecepisse"));
    filter->setReference(text("txtReference"));
    return filter;
}

QSharedPointer<ExpeditionFilter> SearchForm::data() {
    // The copy that is kept is a filter of its own: the one handed out gets the
    // credentials from the search model.
    setSafeFilter(buildFilter());
    return buildFilter();
}

QVariant SearchForm::getData() {
    return QVariant::fromValue(data());
}

void SearchForm::setData(const QVariant& value) {
    setData(filterOf(value));
}

void SearchForm::setData(const QSharedPointer<ExpeditionFilter>& filter) {
    if (!filter) return;
    setDate("dateFrom", filter->startDate());
    setDate("dateTo", filter->endDate());
    const QList<RecordPtr> comptes = recordsOf(filter->comptes());
    select("lstCompte", comptes.isEmpty() ? allComptes_ : comptes.first());
    for (const RecordPtr& k : kinds_)
        if (auto kind = qSharedPointerObjectCast<domain::TypeConsultation>(k);
            kind && kind->value() == filter->typeConsultation())
            select("lstKind", k);
    const QList<RecordPtr> prestas = recordsOf(filter->typePrestationCommerciale());
    // The field holds a single selection, so several services can only be shown as "all". An empty
    // list leaves the selection as it is.
    if (prestas.size() > 1)
        select("lstPrestaComm", allPresta_);
    else if (!prestas.isEmpty())
        select("lstPrestaComm", prestas.first());
    setText("txtDestCity", filter->ville());
    setText("txtDestZipCode", filter->codePostal());
    setText("txtDestName", filter->destinataire());
    setText("txtRecepisse", filter->recepisse());
    setText("txtReference", filter->reference());
    setForm();
}

QSharedPointer<ExpeditionFilter> SearchForm::safeFilter() const {
    if (!store_) return safeFilter_;
    if (store_->contains(shell::SharedObjectManager::SAFE_FILTER_KEY))
        return shell::SharedObjectManager::restoreSafeFilter(*store_);
    // A store with other keys but no filter means that none was kept, and the copy in memory is
    // passed over; that copy counts only while the store is empty. Null makes setForm() reset the
    // fields.
    return store_->isEmpty() ? safeFilter_ : QSharedPointer<ExpeditionFilter>();
}

// A null filter clears the copy in memory only; what the store holds stays there.
void SearchForm::setSafeFilter(const QSharedPointer<ExpeditionFilter>& filter) {
    safeFilter_ = filter;
    if (filter && store_) shell::SharedObjectManager::saveSafeFilter(*store_, *filter);
}

// The first entry of the accounts and services is "all". Only the fields change: the kept filter
// stays and can be restored by setForm().
void SearchForm::reset() {
    const QDateTime now = QDateTime::currentDateTime();
    if (!comptes_.isEmpty()) select("lstCompte", comptes_.first());
    if (!kinds_.isEmpty()) select("lstKind", kinds_.first());
    setDate("dateFrom", sevenDaysBefore(now));
    setDate("dateTo", now);
    setText("txtRecepisse", QString());
    setText("txtReference", QString());
    if (!prestations_.isEmpty()) select("lstPrestaComm", prestations_.first());
    setText("txtDestName", QString());
    setText("txtDestZipCode", QString());
    setText("txtDestCity", QString());
}

void SearchForm::setForm() {
    const QSharedPointer<ExpeditionFilter> saved = safeFilter();
    if (!saved) {
        reset();
        return;
    }
    // The period is not taken from the kept filter: the form comes back with the seven days up to
    // now.
    const QDateTime now = QDateTime::currentDateTime();
    setDate("dateFrom", sevenDaysBefore(now));
    setDate("dateTo", now);

    // Account: by its key; all accounts when the saved one is not the user's.
    const QList<RecordPtr> savedComptes = recordsOf(saved->comptes());
    if (savedComptes.isEmpty()) {
        select("lstCompte", allComptes_);
    } else {
        auto savedCompte = qSharedPointerObjectCast<domain::Compte>(savedComptes.first());
        const auto savedKey = savedCompte ? savedCompte->getPK() : nullptr;
        // Tells a user without the saved account from one whose accounts carry no key at all. The
        // first goes back to the "all" entry; for the second the selection is left alone.
        bool keyed = false;
        RecordPtr match;
        for (const RecordPtr& entry : comptes_) {
            auto compte = qSharedPointerObjectCast<domain::Compte>(entry);
            // The "all" entry is no real account: passing over it keeps it from matching or from
            // setting keyed.
            if (!compte || qobject_cast<domain::AllComptes*>(compte.data())) continue;
            const auto key = compte->getPK();
            if (!key) continue;
            keyed = true;
            // Both parts of the key must agree: the same compte under another codeSA is a
            // different account.
            if (savedKey && key->codeSA() == savedKey->codeSA() &&
                key->compte() == savedKey->compte()) {
                match = entry;
                break;
            }
        }
        if (match)
            select("lstCompte", match);
        else if (keyed && !comptes_.isEmpty())
            select("lstCompte", comptes_.first());
    }

    // Kind: by its value, else the first.
    RecordPtr kindMatch;
    for (const RecordPtr& k : kinds_)
        if (auto kind = qSharedPointerObjectCast<domain::TypeConsultation>(k);
            kind && kind->value() == saved->typeConsultation()) {
            kindMatch = k;
            break;
        }
    if (!kindMatch && !kinds_.isEmpty()) kindMatch = kinds_.first();
    select("lstKind", kindMatch);

    // Service type: all services unless exactly one was kept.
    const QList<RecordPtr> savedPrestas = recordsOf(saved->typePrestationCommerciale());
    RecordPtr prestaMatch = allPresta_;
    if (savedPrestas.size() == 1) {
        const QString label = savedPrestas.first()->property("label").toString();
        // Starts from the "all" entry, so a label the user no longer has falls back to it. Labels
        // are compared because a kept record need not be the same object as the one in the list.
        prestaMatch = prestations_.isEmpty() ? RecordPtr() : prestations_.first();
        for (const RecordPtr& p : prestations_)
            if (p->property("label").toString() == label) {
                prestaMatch = p;
                break;
            }
    }
    select("lstPrestaComm", prestaMatch);

    // Empty criteria are written too, so that text from an earlier filter does not stay in a
    // field.
    setText("txtDestCity", saved->ville());
    setText("txtDestZipCode", saved->codePostal());
    setText("txtDestName", saved->destinataire());
    setText("txtRecepisse", saved->recepisse());
    setText("txtReference", saved->reference());
}

}  // namespace nimbi::tracking
