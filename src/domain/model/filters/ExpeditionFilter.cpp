#include "domain/model/filters/ExpeditionFilter.h"

namespace nimbi::domain {

void ExpeditionFilter::setTypeConsultationObject(TypeConsultation* value) {
    if (typeConsultationObject_.data() == value) return;
    const QString before = typeConsultation();
    if (typeConsultationObject_) {
        disconnect(typeConsultationObject_, &TypeConsultation::valueChanged, this,
                   &ExpeditionFilter::typeConsultationChanged);
    }
    field::adopt(this, value);
    typeConsultationObject_ = value;
    if (value) {
        connect(value, &TypeConsultation::valueChanged, this,
                &ExpeditionFilter::typeConsultationChanged);
    }
    emit typeConsultationObjectChanged();
    if (!field::same(before, typeConsultation())) emit typeConsultationChanged();
}

QString ExpeditionFilter::typeConsultation() const {
    return typeConsultationObject_ ? typeConsultationObject_->value() : QString();
}

void ExpeditionFilter::setTypeConsultation(const QString& value) {
    auto* kind = new TypeConsultation(this);
    kind->setValue(value);
    setTypeConsultationObject(kind);
}

}  // namespace nimbi::domain
