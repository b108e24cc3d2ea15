#include "domain/model/Expedition.h"

#include "domain/model/user/TbWebLibelleEtatDTO.h"

namespace nimbi::domain {

namespace {

// A missing time counts as the start of the epoch.
qint64 timeValue(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QString orError(const QString& text) {
    const QString value = field::trimmed(text);
    return value.isEmpty() ? Expedition::NO_MATCHING_LABEL : value;
}

}  // namespace

Expedition::Expedition(QObject* parent) : AbstractEntity(parent) {}

QString Expedition::localite() const {
    return localite_.isNull() ? field::emptyText() : localite_;
}

void Expedition::setLocalite(const QString& value) {
    if (field::same(localite_, value)) return;
    localite_ = value;
    emit localiteChanged();
}

QString Expedition::pays() const {
    return pays_.isNull() ? field::emptyText() : pays_;
}

void Expedition::setPays(const QString& value) {
    if (field::same(pays_, value)) return;
    pays_ = value;
    emit paysChanged();
}

void Expedition::setLibellesEtatDTO(const QVariant& table) {
    // The shipment's own event wins only when it is strictly later than the
    // tracking event; each code is chosen on its own.
    const QString situation = timeValue(tmssit()) > timeValue(sueTmssit()) ? codsit() : sueCodsit();
    const QString justification =
        timeValue(tmssij()) > timeValue(sueTmssij()) ? codjus() : sueCodjus();
    for (TbWebLibelleEtatDTO* row : field::recordsOf<TbWebLibelleEtatDTO>(table)) {
        if (row->areMatchingCode(situation, justification)) {
            setLibelleEtat(orError(row->libelleColis()));
            setEtat(orError(row->etat()));
            return;
        }
    }
    setLibelleEtat(NO_MATCHING_LABEL);
    setEtat(NO_MATCHING_LABEL);
}

QString Expedition::adressDA() const {
    QString out;
    const QString line1 = field::trimmed(adress1DA());
    if (!line1.isEmpty()) out += line1 + u'\n';
    const QString line2 = field::trimmed(adress2DA());
    if (!line2.isEmpty()) out += line2 + u'\n';
    const QString town = field::trimmed(localiteDA());
    if (!town.isEmpty())
        out += town + QStringLiteral(" (") + field::trimmed(codePostalDA()) + QStringLiteral(")\n");
    const QString country = field::trimmed(paysDA());
    if (!country.isEmpty()) out += country;
    return out.isNull() ? field::emptyText() : out;
}

QString Expedition::label() const {
    return QStringLiteral("<b>Récépissé n°") + recepisse() + QStringLiteral("</b>") +
           QStringLiteral("<br>Destinataire");
}

bool Expedition::isTopRelais() const {
    static const QStringList relayOptions = {QStringLiteral("A2A"), QStringLiteral("A2P"),
                                             QStringLiteral("A2S"), QStringLiteral("A2X"),
                                             QStringLiteral("AAX")};
    const QString option = codopt();
    return !option.isNull() && relayOptions.contains(option);
}

bool Expedition::compareTo(const Expedition* other) const {
    // NaN compares unequal to everything, itself included.
    return other && other->refunienl() == refunienl() && other->refuniexp() == refuniexp();
}

bool Expedition::equals(const QObject* other) const {
    const auto* shipment = qobject_cast<const Expedition*>(other);
    if (!shipment) return false;
    return shipment->refuniexp() == refuniexp() && shipment->refunienl() == refunienl() &&
           field::same(shipment->sueTmssij(), sueTmssij()) &&
           field::same(shipment->sueTmssit(), sueTmssit()) &&
           field::sameText(shipment->sueCodjus(), sueCodjus()) &&
           field::sameText(shipment->sueCodsit(), sueCodsit()) &&
           field::same(shipment->clDateHorsSit(), clDateHorsSit()) &&
           field::same(shipment->clDateSit(), clDateSit()) &&
           field::sameText(shipment->clLastSit(), clLastSit()) &&
           field::sameText(shipment->clLastJus(), clLastJus());
}

}  // namespace nimbi::domain
