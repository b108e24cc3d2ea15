/*
 * Small process-wide helpers: a clock that counts from load time, deferred calls through Qt's
 * event queue, a stack trace and a debugger check. They share only the clock and the log category.
 */
#include "platform/runtime/Runtime.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>

#include <exception>

#if defined(__GLIBC__)
#include <execinfo.h>
#include <cstdlib>
#endif

namespace nimbi::runtime {

Q_LOGGING_CATEGORY(lcRuntime, "nimbi.runtime")

namespace {

// Started during static initialisation, before main.
const QElapsedTimer& startClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}
// Forces the clock to start at load; otherwise it would start at the first getTimer() call and
// count from there.
[[maybe_unused]] const QElapsedTimer& clockAtLoad = startClock();

}  // namespace

qint32 getTimer() {
    return static_cast<qint32>(startClock().elapsed());
}

void callLater(QObject* context, std::function<void()> step) {
    // A null context or an empty function is dropped silently.
    if (!context || !step) return;
    QMetaObject::invokeMethod(
        context,
        [step = std::move(step)] {
            // Caught here because Qt does not support exceptions passing through its event loop.
            try {
                step();
            } catch (const std::exception& e) {
                qCWarning(lcRuntime) << "A deferred step failed:" << e.what();
            } catch (...) {
                qCWarning(lcRuntime) << "A deferred step failed with an unknown exception";
            }
        },
        Qt::QueuedConnection);
}

QString currentStackTrace() {
#if defined(__GLIBC__)
    void* frames[64];
    const int count = backtrace(frames, 64);
    // A count of 1 is this function alone, which leaves nothing to report.
    if (count <= 1) return {};
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return {};
    QStringList lines;
    for (int i = 1; i < count; ++i)  // frame 0 is this function
        lines << QString::fromLocal8Bit(symbols[i]);
    // backtrace_symbols() allocates the array and its strings as one block, so this single free
    // releases both, after the strings have been copied.
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
#else
    return {};
#endif
}

bool isDebuggerAttached() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    while (!status.atEnd()) {
        const QByteArray line = status.readLine();
        if (line.startsWith("TracerPid:")) return line.mid(10).trimmed().toLongLong() != 0;
    }
    return false;
}

}  // namespace nimbi::runtime
