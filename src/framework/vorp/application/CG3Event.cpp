/*
 * Copies messages, and hands a message to the dispatch function it was sent with.
 */
#include "framework/vorp/application/CG3Event.h"

namespace nimbi::framework {

CG3Event::CG3Event(const QString& type, const QVariant& parameters,
                   const QVariant& filteringContext)
    : TarvelNotification(type, parameters, filteringContext) {}

// A message class must override this: with this version its clone is a plain CG3Event, and
// cloneMessage would cast that to a class it is not.
CG3Event* CG3Event::newInstance() const {
    return new CG3Event(type(), parameters(), filteringContext());
}

std::unique_ptr<events::Event> CG3Event::clone() const {
    std::unique_ptr<CG3Event> copy(newInstance());
    copy->m_model = m_model;
    copy->m_context = m_context;
    return copy;
}

void CG3Event::dispatchToFirstSendValue() {
    const QVariant first = sendValues().value(0);
    // The type must match exactly; an empty send gives an invalid QVariant and ends in the
    // warning.
    const DispatchFunction dispatch = first.metaType() == QMetaType::fromType<DispatchFunction>()
                                          ? first.value<DispatchFunction>()
                                          : DispatchFunction();
    if (!dispatch) {
        qCWarning(lcNotification).noquote()
            << "Message" << type() << "was sent without a dispatch function; nobody hears it";
        return;
    }
    dispatch(self());
}

}  // namespace nimbi::framework
