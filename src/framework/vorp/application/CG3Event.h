#pragma once

#include "framework/notification/TarvelNotification.h"

#include <QSharedPointer>
#include <QVariant>

#include <memory>

namespace nimbi::framework {

// The base of every message of the app: a request whose type is its selector, with a
// result sink (`model`, a DataSetter when a caller gives one) and a caller context that
// travels back to the handlers with the message.
class CG3Event : public TarvelNotification {
public:
    CG3Event(const QString& type, const QVariant& parameters,
             const QVariant& filteringContext = QVariant());

    QVariant model() const { return m_model; }
    void setModel(const QVariant& model) { m_model = model; }
    QVariant context() const { return m_context; }
    void setContext(const QVariant& context) { m_context = context; }

    void setParameters(const QVariant& parameters) { setParametersValue(parameters); }
    // The parameters as the argument list of the remote operation.
    QVariantList parameterList() const { return parameters().toList(); }

    // A fresh message of the same class with the same type, parameters and filtering
    // context (the same values, not copies), model and context: not queued, no callbacks,
    // times and retry count 0.
    std::unique_ptr<events::Event> clone() const override;

protected:
    // The copy that clone starts from; a message class builds one of its own class.
    virtual CG3Event* newInstance() const;
    // Gives this message to the dispatch function that `send` received first.
    void dispatchToFirstSendValue();

private:
    QVariant m_model;
    QVariant m_context;
};

// clone() as a shared message of the caller's class, ready to be sent.
template <typename T>
QSharedPointer<T> cloneMessage(const T& message) {
    return QSharedPointer<T>(static_cast<T*>(message.clone().release()));
}

}  // namespace nimbi::framework
