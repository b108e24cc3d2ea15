/*
 * Connects the record classes with the AMF class registry: the name lists come from the Qt
 * meta-objects, registerAll makes the types known, and applyAliases looks up one settings entry
 * per travelling name and hands it to the registry. setUp runs the two in that order on the
 * registry it is given. The name lists and the registrations are written out separately, so a new
 * record needs an entry in travellingClassNames and one in registerAll, and a third in
 * outgoingClassNames when requests carry it.
 */
#include "domain/model/RecordClasses.h"

#include "domain/model/Email.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationPro.h"
#include "domain/model/InformationReseau.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/SMS.h"
#include "domain/model/WebImageDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/ChampAutoriseDTO.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ServiceAutorise.h"
#include "domain/model/user/TbWebLibelleEtatDTO.h"
#include "domain/model/user/TbWebParameterDTO.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypeEmballage.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "domain/model/user/UserSession.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/runtime/AppSettings.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcRecords, "nimbi.domain.records")

namespace nimbi::domain {

namespace {

// className() includes the namespace, and section index -1 keeps what follows the last "::", so
// "nimbi::domain::Compte" becomes "Compte". T needs its own Q_OBJECT, or the name of its base
// class would come out.
template <typename T>
QString shortName() {
    const QString full = QString::fromLatin1(T::staticMetaObject.className());
    return full.section(QStringLiteral("::"), -1);
}

}  // namespace

QStringList RecordClasses::travellingClassNames() {
    return {
        shortName<UserSession>(),
        shortName<Compte>(),
        shortName<ComptePK>(),
        shortName<ServiceAutorise>(),
        shortName<ChampAutoriseDTO>(),
        shortName<TbWebLibelleEtatDTO>(),
        shortName<TbWebLibelleEtatId>(),
        shortName<TbWebParameterDTO>(),
        shortName<TbWebParameterId>(),
        shortName<TypePrestationCommerciale>(),
        shortName<TypeEmballage>(),
        shortName<ParametrageEtiquetteFo>(),
        shortName<ParametrageIntegration>(),
        shortName<TypeConsultation>(),
        shortName<Expedition>(),
        shortName<PagedResultDTO>(),
        shortName<InformationDestinataire>(),
        shortName<Email>(),
        shortName<SMS>(),
        shortName<InformationReseau>(),
        shortName<InformationPro>(),
        shortName<WebImageDTO>(),
        shortName<ExpeditionFilter>(),
        shortName<SuiviExpeditionFilter>(),
        shortName<InformationFilter>(),
    };
}

// Each name here also stands in travellingClassNames. That must stay so, because applyAliases
// looks up settings only for travelling names and then checks these for a missing alias.
QStringList RecordClasses::outgoingClassNames() {
    return {
        shortName<ExpeditionFilter>(),
        shortName<SuiviExpeditionFilter>(),
        shortName<InformationFilter>(),
        shortName<Compte>(),
        shortName<ComptePK>(),
        shortName<TypePrestationCommerciale>(),
        shortName<Expedition>(),
        shortName<InformationDestinataire>(),
        shortName<Email>(),
        shortName<SMS>(),
    };
}

void RecordClasses::registerAll(amf::ClassRegistry& registry) {
    // Bases first: nested fields are typed with them (idField).
    registry.registerType<AbstractEntity>();
    registry.registerType<IdentityField>();

    registry.registerType<UserSession>();
    registry.registerType<Compte>();
    registry.registerType<ComptePK>();
    registry.registerType<ServiceAutorise>();
    registry.registerType<ChampAutoriseDTO>();
    registry.registerType<TbWebLibelleEtatDTO>();
    registry.registerType<TbWebLibelleEtatId>();
    registry.registerType<TbWebParameterDTO>();
    registry.registerType<TbWebParameterId>();
    registry.registerType<TypePrestationCommerciale>();
    registry.registerType<TypeEmballage>();
    registry.registerType<ParametrageEtiquetteFo>();
    registry.registerType<ParametrageIntegration>();
    registry.registerType<TypeConsultation>();
    registry.registerType<Expedition>();
    registry.registerType<PagedResultDTO>();
    registry.registerType<InformationDestinataire>();
    registry.registerType<Email>();
    registry.registerType<SMS>();
    registry.registerType<InformationReseau>();
    registry.registerType<InformationPro>();
    registry.registerType<WebImageDTO>();
    registry.registerType<ExpeditionFilter>();
    registry.registerType<SuiviExpeditionFilter>();
    registry.registerType<InformationFilter>();
}

QStringList RecordClasses::applyAliases(amf::ClassRegistry& registry,
                                        const runtime::AppSettings& settings) {
    for (const QString& name : travellingClassNames()) {
        const QString alias = settings.text(ALIASES_GROUP, name).trimmed();
        // A value made only of blanks is empty after trimming and counts as no alias.
        if (alias.isEmpty()) continue;
        // The try block sits inside the loop, so a rejected alias is logged and the classes after
        // it still get theirs.
        try {
            registry.setAlias(name, alias);
        } catch (const std::invalid_argument& error) {
            qCCritical(lcRecords) << "class alias not applied:" << error.what();
        }
    }
    // Asked after the loop, so the answer reflects what the registry really accepted and not
    // merely what the settings contain. A class outside the outgoing list, such as UserSession,
    // can lack an alias without being reported here.
    const QStringList missing = registry.missingAliases(outgoingClassNames());
    for (const QString& name : missing) {
        qCCritical(lcRecords).noquote()
            << "no class alias for" << name << "in the [" + ALIASES_GROUP + "] settings:"
            << "requests that send it will fail";
    }
    return missing;
}

QStringList RecordClasses::setUp(amf::ClassRegistry& registry) {
    registerAll(registry);
    return applyAliases(registry, runtime::AppSettings::instance());
}

amf::ClassRegistry& RecordClasses::appRegistry() {
    // Built on the first call and kept until the program ends; C++ guarantees that concurrent
    // first calls construct it once. Nothing is registered here: the caller has to pass the
    // registry to setUp before records are decoded or encoded with it.
    static amf::ClassRegistry registry;
    return registry;
}

}  // namespace nimbi::domain
