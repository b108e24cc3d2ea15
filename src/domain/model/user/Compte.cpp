/*
 * Derives the account's display label and key from the inherited name and idField. The label is
 * put together anew at every read and stored nowhere, so the constructor relays the change signals
 * of its three sources as labelChanged.
 */
#include "domain/model/user/Compte.h"

namespace nimbi::domain {

Compte::Compte(QObject* parent) : AbstractCodeEtNomBO(parent) {
    connect(this, &Compte::nomChanged, this, &Compte::labelChanged);
    connect(this, &Compte::idFieldChanged, this, &Compte::labelChanged);
    connect(this, &Compte::libelleSAChanged, this, &Compte::labelChanged);
}

QString Compte::label() const {
    const QString name = nom();
    qsizetype length = qMin<qsizetype>(name.size(), LABEL_NAME_LENGTH);
    // Cutting between the halves of a surrogate pair would leave a broken
    // character: the whole pair goes instead.
    if (length < name.size() && length > 0 && name.at(length - 1).isHighSurrogate() &&
        name.at(length).isLowSurrogate()) {
        // With a pair at indexes 34 and 35 of a 40-unit name, the cut moves from 35 to 34.
        --length;
    }
    const QSharedPointer<ComptePK> key = getPK();
    // Without a ComptePK the middle line is empty, but both line feeds stay, so the label keeps
    // three lines.
    return name.left(length) + u'\n' + (key ? key->compte() : QString()) + u'\n' + libelleSA();
}

QSharedPointer<ComptePK> Compte::getPK() const {
    return qSharedPointerObjectCast<ComptePK>(idField());
}

QString Compte::toString() const {
    return QStringLiteral("---- Compte:") + AbstractCodeEtNomBO::toString();
}

}  // namespace nimbi::domain
