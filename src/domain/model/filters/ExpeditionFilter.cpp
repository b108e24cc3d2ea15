/*
 * Keeps typeConsultation as a text derived from the held TypeConsultation record, whose
 * valueChanged signal is forwarded while it is attached.
 */
#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

void ExpeditionFilter::setTypeConsultationObject(const QSharedPointer<TypeConsultation>& value) {
    if (typeConsultationObject_ == value) return;
    // Read before the swap to compare afterwards: replacing a record of value "A" by another with
    // "A" announces the new object but no text change.
    const QString before = typeConsultation();
    if (typeConsultationObject_) {
        // The old record may live on elsewhere, and its later changes must no longer be announced
        // here.
        disconnect(typeConsultationObject_.data(), &TypeConsultation::valueChanged, this,
                   &ExpeditionFilter::typeConsultationChanged);
    }
    typeConsultationObject_ = value;
    if (value) {
        connect(value.data(), &TypeConsultation::valueChanged, this,
                &ExpeditionFilter::typeConsultationChanged);
    }
    emit typeConsultationObjectChanged();
    if (!field::same(before, typeConsultation())) emit typeConsultationChanged();
}

QString ExpeditionFilter::typeConsultation() const {
    return typeConsultationObject_ ? typeConsultationObject_->value() : QString();
}

// Attaches a new record instead of altering the held one, which others may share. The value is set
// first, so the text change is signalled at most once.
void ExpeditionFilter::setTypeConsultation(const QString& value) {
    auto kind = field::makeRecord<TypeConsultation>();
    kind->setValue(value);
    setTypeConsultationObject(kind);
}

}  // namespace nimbi::domain
