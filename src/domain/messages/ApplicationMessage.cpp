/*
 * Builds the events that announce sign-in, sign-off and screen changes. The factories share one
 * helper that fills in the selector, context and model; those about a screen then add its
 * identifier, and a count where one applies. These values travel in fields of the message, so the
 * parameters list stays empty.
 */
#include "domain/messages/ApplicationMessage.h"

namespace nimbi::domain {

namespace {

// Context and model go in through setters because the constructor takes only type, parameters and
// filtering context.
ApplicationMessage::Ptr build(const QString& selector, const QVariant& context,
                              const QVariant& model) {
    auto message = ApplicationMessage::Ptr::create(selector, QVariantList{});
    message->setContext(context);
    message->setModel(model);
    return message;
}

}  // namespace

ApplicationMessage::ApplicationMessage(const QString& type, const QVariant& parameters,
                                       const QVariant& filteringContext)
    : CG3Event(type, parameters, filteringContext) {}

// Gives a copy of the same dynamic type, as a raw pointer that the caller must own. A field added
// to this class has to be copied here too, or the copy would hold its default, such as 0 for the
// count.
framework::CG3Event* ApplicationMessage::newInstance() const {
    auto* copy = new ApplicationMessage(type(), parameters(), filteringContext());
    copy->m_viewID = m_viewID;
    copy->m_count = m_count;
    return copy;
}

ApplicationMessage::Ptr ApplicationMessage::newUserLoggedMessage(const QVariant& context,
                                                                 const QVariant& model) {
    return build(USER_LOGGED, context, model);
}

ApplicationMessage::Ptr ApplicationMessage::newUserUnLoggedMessage(const QVariant& context,
                                                                   const QVariant& model) {
    return build(USER_UNLOGGED, context, model);
}

ApplicationMessage::Ptr ApplicationMessage::newDisplayViewMessage(const QString& viewID,
                                                                  const QVariant& context,
                                                                  const QVariant& model) {
    auto message = build(DISPLAY_VIEW, context, model);
    message->setViewID(viewID);
    return message;
}

ApplicationMessage::Ptr ApplicationMessage::newResetCountViewMessage(const QString& viewID,
                                                                     const QVariant& context,
                                                                     const QVariant& model) {
    // The count is not set, so it stays at its initial 0.
    auto message = build(RESET_COUNT_VIEW, context, model);
    message->setViewID(viewID);
    return message;
}

ApplicationMessage::Ptr ApplicationMessage::newUpdateCountViewMessage(const QString& viewID,
                                                                      qint32 count,
                                                                      const QVariant& context,
                                                                      const QVariant& model) {
    // For example, "infoProView" with 3 gives type "application_updateCountView", that view
    // identifier and count 3. The count is stored as given, without a range check.
    auto message = build(UPDATE_COUNT_VIEW, context, model);
    message->setViewID(viewID);
    message->setCount(count);
    return message;
}

}  // namespace nimbi::domain
