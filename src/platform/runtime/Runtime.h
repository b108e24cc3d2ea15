#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>

namespace nimbi::runtime {

Q_DECLARE_LOGGING_CATEGORY(lcRuntime)

// Milliseconds since the program started, as a 32-bit signed count.
qint32 getTimer();

// Runs `step` later on the thread of `context` (the UI thread), after the events
// already queued; steps scheduled one after the other run in that order. Nothing
// runs when `context` is destroyed first. An exception thrown by the step is
// logged and goes no further.
void callLater(QObject* context, std::function<void()> step);

// The current call stack as text, one frame a line; empty where the platform
// cannot report one.
QString currentStackTrace();

// Whether a debugger is attached to this process (a tracer on Linux).
bool isDebuggerAttached();

}  // namespace nimbi::runtime
