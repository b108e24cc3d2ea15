#pragma once

// The list presentation models as the app builds them: the container from AppConfig,
// with the session holder and the local store in a temporary folder. With a fake remote
// layer (the default), every request is mapped to a command that only records it and
// gives back a call that the test completes when and in whatever order it likes; without
// it, the real commands, delegates and channels run against the configured portal.

#include "app/ListModelsConfig.h"
#include "app/SessionConfig.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/InformationServiceMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/NotificationMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationReseau.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/user/TbWebParameterDTO.h"
#include "domain/model/user/TbWebParameterId.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/Container.h"
#include "platform/container/RemotingPendingCall.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/PendingCall.h"
#include "platform/runtime/AppSettings.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "shell/application/AppConfig.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/UserInfos.h"
#include "support/ChannelFault.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace harness {

using namespace nimbi;
using M = domain::ModelMessageConstants;

// One request that reached the fake remote layer.
struct Call {
    QString selector;
    QVariantMap filter;  // the filter's fields when the request was sent
    QVariant context;
    remoting::PendingCallPtr token;
    QPointer<QObject> filterObject;  // the filter itself, while it lives

    void answer(const QVariant& result) const { token->applyResult(result, QVariant()); }
    void fail(const QString& code = QStringLiteral("Server.Processing"),
              const QVariant& rootCause = QVariant()) const {
        remoting::Fault fault;
        fault.faultCode = code;
        fault.faultString = QStringLiteral("failed");
        fault.rootCause = rootCause;
        token->applyFault(fault);
    }
    void fail(const remoting::Fault& fault) const { token->applyFault(fault); }
};

using nimbi::test::channelFault;

inline QList<Call>& calls() {
    static QList<Call> all;
    return all;
}

inline QVariantMap fieldsOf(const QObject* object) {
    QVariantMap out;
    if (!object) return out;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        out.insert(QString::fromLatin1(p.name()), p.read(object));
    }
    return out;
}

// When set, the next request's command cannot start (it throws), and the flag clears.
inline bool& refuseNextRequest() {
    static bool refuse = false;
    return refuse;
}

template <class Message>
struct FakeCommand {
    remoting::PendingCallPtr execute(const QSharedPointer<Message>& message) {
        if (refuseNextRequest()) {
            refuseNextRequest() = false;
            throw std::runtime_error("the fake remote layer refused the request");
        }
        remoting::RemotingMessage remote;
        remote.operation = message->type();
        auto token = remoting::PendingCallPtr::create(remote);
        const QVariantList parameters = message->parameters().toList();
        QObject* filter = parameters.isEmpty() ? nullptr : parameters.first().value<QObject*>();
        calls().append(Call{message->type(), fieldsOf(filter), message->context(), token, filter});
        return token;
    }
};

// The requests of `selector`, in the order they were sent.
inline QList<Call> callsOf(const QString& selector) {
    QList<Call> out;
    for (const Call& c : calls())
        if (c.selector == selector) out.append(c);
    return out;
}

// The requests of any of `selectors`, in the order they were sent.
inline QList<Call> callsOf(const QStringList& selectors) {
    QList<Call> out;
    for (const Call& c : calls())
        if (selectors.contains(c.selector)) out.append(c);
    return out;
}

// --- records

inline QVariant shipment(double refunienl, double refuniexp, const QDateTime& horsSit = {}) {
    auto e = domain::field::makeRecord<domain::Expedition>();
    e->setRefunienl(refunienl);
    e->setRefuniexp(refuniexp);
    e->setClDateHorsSit(horsSit);
    return domain::field::item(e);
}

inline QVariant page(const QVariantList& results) {
    auto p = QSharedPointer<domain::PagedResultDTO>::create();
    p->setResults(results);
    p->setResultCount(int(results.size()));
    return QVariant::fromValue(p.staticCast<QObject>());
}

inline QVariant notice(int envId, const QDateTime& date = {}) {
    auto n = domain::field::makeRecord<domain::InformationDestinataire>();
    n->setEnvId(envId);
    n->setDate(date);
    return domain::field::item(n);
}

inline QVariant info(int code, const QDateTime& dateDebut = {}) {
    auto n = domain::field::makeRecord<domain::InformationReseau>();
    n->setCodeInformation(code);
    n->setDateDebut(dateDebut);
    return domain::field::item(n);
}

inline QObject* objectAt(const QVariant& list, int i) {
    return domain::field::objectOf(domain::field::items(list).value(i));
}

// The records of a list, and those of the rows of a model's list model property.
inline QList<QObject*> recordsIn(const QVariant& list) {
    QList<QObject*> out;
    for (const QVariant& entry : domain::field::items(list))
        out.append(domain::field::objectOf(entry));
    return out;
}
inline QAbstractItemModel* rowsModel(const QObject* pm, const char* property) {
    return pm->property(property).value<QAbstractItemModel*>();
}
inline QList<QObject*> rowsOf(const QObject* pm, const char* property) {
    QList<QObject*> out;
    QAbstractItemModel* model = rowsModel(pm, property);
    if (!model) return out;
    const int role = model->roleNames().key("record", -1);
    for (int i = 0; i < model->rowCount(); ++i)
        out.append(model->data(model->index(i, 0), role).value<QObject*>());
    return out;
}

inline double refuniexpAt(const QVariant& list, int i) {
    auto* e = qobject_cast<domain::Expedition*>(objectAt(list, i));
    return e ? e->refuniexp() : -1;
}

inline QList<double> refuniexps(const QVariant& list) {
    QList<double> out;
    for (auto* e : domain::field::recordsOf<domain::Expedition>(list)) out.append(e->refuniexp());
    return out;
}

inline QVariant webParameter(const QString& key, double value) {
    auto id = domain::field::makeRecord<domain::TbWebParameterId>();
    id->setIdentifiant(key);
    auto p = domain::field::makeRecord<domain::TbWebParameterDTO>();
    p->setParamid(id);
    p->setValeurNum(value);
    return domain::field::item(p);
}

// A session with the given web parameters (key, value).
inline QSharedPointer<domain::UserSession> session(
    const QString& login = QStringLiteral("user.one"), bool directAno = true,
    const QList<QPair<QString, double>>& parameters = {},
    const QDateTime& lastDisconnect = QDateTime()) {
    auto s = QSharedPointer<domain::UserSession>::create();
    s->setIdentifiant(login);
    s->setMotDePasse(QStringLiteral("secret-") + login);
    s->setCodeMarque(QStringLiteral("PELLA"));
    s->setLangue(QStringLiteral("fr"));
    s->setIsDirectAno(directAno);
    s->setLastDisconnect(lastDisconnect);
    QVariantList params;
    for (const auto& p : parameters) params.append(webParameter(p.first, p.second));
    s->setWebParametersDTO(params);
    return s;
}

// The app's configuration: the services and commands, the session's objects and the
// list models.
using Config = shell::WithListModels<shell::WithSessionObjects<shell::AppConfig>>;

// The container of `ConfigT` (Config or a configuration built on it).
template <class ConfigT = Config>
class BasicHarness {
public:
    // `folder`: where the local store and the container's store live (a new temporary
    // folder when empty), so that a second harness on the same folder is the next run.
    explicit BasicHarness(const QString& folder = {}, bool fakeRemote = true,
                          const runtime::AppSettings* settings = nullptr) {
        folder_ = folder.isEmpty() ? temp_.path() : folder;
        storage::LocalStore::setStorageDirectory(folder_);
        storage::SecureStore::setDefaultStore(&secure_);
        calls().clear();
        refuseNextRequest() = false;
        settings_.load(qEnvironmentVariable("NIMBI_SOURCE_DIR") +
                       QStringLiteral("/config/nimbi.ini"));
        container_ = std::make_unique<container::Container>();
        container_->setStoreFile(folder_ + QStringLiteral("/container.ini"));
        if (fakeRemote) mapFakeCommands();
        config_ = std::make_unique<ConfigT>(settings ? *settings : settings_);
        container_->build(*config_);
        container_->bindMessageHandler(
            nullptr, {domain::ApplicationMessage::UPDATE_COUNT_VIEW},
            [this](const QSharedPointer<domain::ApplicationMessage>& m) { counts.append(m); });
        container_->bindMessageHandler(
            nullptr, {domain::NotificationMessage::UPDATE},
            [this](const QSharedPointer<domain::NotificationMessage>& m) {
                notifications.append(m);
            });
    }
    ~BasicHarness() {
        container_.reset();
        config_.reset();
        storage::LocalStore::flushAll();
        storage::SecureStore::setDefaultStore(nullptr);
        calls().clear();
    }

    container::Container& container() { return *container_; }
    template <class T>
    T* get() const {
        return container_->get<T>();
    }
    shell::UserInfos* userInfos() const { return get<shell::UserInfos>(); }
    const QString& folder() const { return folder_; }

    void dispatch(const container::MessagePtr& m) { container_->dispatch(m); }

    void signIn(const QSharedPointer<domain::UserSession>& s,
                const QString& locale = QStringLiteral("fr_FR")) {
        userInfos()->setCurrentUserSession(s);
        userInfos()->setCurrentLanguage(locale);
        dispatch(domain::ApplicationMessage::newUserLoggedMessage(QVariant()));
    }
    // A normal sign-off empties the session holder first; an unavailable server keeps it.
    void signOff(bool keepSession = false) {
        if (!keepSession) userInfos()->setCurrentUserSession({});
        dispatch(domain::ApplicationMessage::newUserUnLoggedMessage(QVariant()));
    }

    QList<QSharedPointer<domain::ApplicationMessage>> counts;
    QList<QSharedPointer<domain::NotificationMessage>> notifications;

private:
    void mapFakeCommands() {
        container_->mapCommand<domain::ExpeditionServiceMessage,
                               FakeCommand<domain::ExpeditionServiceMessage>>(
            {M::ExpeditionService_countInfoPro, M::ExpeditionService_findAllByFilterDTOSuivi,
             M::ExpeditionService_findAllByFilterDTOResult,
             M::ExpeditionService_findAllByFilterDTOInfoPro,
             M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
             M::ExpeditionService_findMesExpeditionsByFilterDTOResult,
             M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
             M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult});
        container_->mapCommand<domain::SuiviExpeditionServiceMessage,
                               FakeCommand<domain::SuiviExpeditionServiceMessage>>(
            {M::SuiviExpeditionService_findInfoDesti, M::SuiviExpeditionService_findInfoDestiSuivi,
             M::SuiviExpeditionService_findInfoDestiResult});
        container_->mapCommand<domain::InformationServiceMessage,
                               FakeCommand<domain::InformationServiceMessage>>(
            {M::InformationService_findListInformationTransport});
    }

    QTemporaryDir temp_;
    QString folder_;
    runtime::AppSettings settings_;
    storage::MemorySecureStore secure_;
    std::unique_ptr<container::Container> container_;
    std::unique_ptr<ConfigT> config_;
};

using Harness = BasicHarness<>;

}  // namespace harness
