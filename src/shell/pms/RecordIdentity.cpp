/*
 * Builds byte keys from the identifying numbers of a record, so that two records with equal
 * numbers give equal keys.
 */
#include "shell/pms/RecordIdentity.h"

#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationReseau.h"

#include <cmath>
#include <cstring>

namespace nimbi::shell::identity {

namespace {

template <class T>
void append(QByteArray& key, T value) {
    char bytes[sizeof(T)];
    // The raw bytes in the machine's own order are copied, so a key suits comparison in memory,
    // not storage or exchange.
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, qsizetype(sizeof(T)));
}

QByteArray ofInt(int value) {
    QByteArray key;
    append(key, value);
    return key;
}

}  // namespace

QByteArray shipment(const QObject* record) {
    const auto* e = qobject_cast<const domain::Expedition*>(record);
    // NaN equals nothing, itself included, yet its bytes could match, so it must not reach the
    // key.
    if (!e || std::isnan(e->refunienl()) || std::isnan(e->refuniexp())) return {};
    QByteArray key;
    // + 0.0 makes -0 and 0, which compare equal, one key.
    append(key, e->refunienl() + 0.0);
    append(key, e->refuniexp() + 0.0);
    return key;
}

QByteArray notice(const QObject* record) {
    const auto* n = qobject_cast<const domain::InformationDestinataire*>(record);
    // An id of 0 still gives a key of four zero bytes, distinct from the null key.
    return n ? ofInt(n->envId()) : QByteArray();
}

QByteArray networkInformation(const QObject* record) {
    const auto* r = qobject_cast<const domain::InformationReseau*>(record);
    return r ? ofInt(r->codeInformation()) : QByteArray();
}

}  // namespace nimbi::shell::identity
