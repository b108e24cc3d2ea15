// The message bus: an application message handed to ten handlers, and one request from
// its facade through the container, its command and its delegate to a local stand-in
// for the remote object and back to a result handler.

#include "domain/commands/UserServiceFacade.h"
#include "domain/commands/UserServiceLoginCommand.h"
#include "domain/delegates/UserServiceDelegate.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/UserServiceMessage.h"
#include "domain/model/user/UserSession.h"
#include "framework/notification/TarvelNotification.h"
#include "platform/container/Configuration.h"
#include "platform/container/Container.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace nimbi;
using namespace nimbi::domain;

namespace {

// Has no Q_OBJECT macro, so listenersOf has to find these objects with dynamic_cast; qobject_cast
// needs the macro.
class Listener : public QObject {
public:
    int heard = 0;
    void onLogged(ApplicationMessage&) { ++heard; }
};

// Answers nothing itself: the pending call it returns is completed by the benchmark, as
// the channel would when the server's answer arrives.
class LocalUserDelegate : public UserServiceDelegate {
public:
    // Keeps the pending call it returns in last, so the benchmark can complete the very call that
    // the command is waiting on.
    remoting::PendingCallPtr doRun(const QString& operation,
                                   const QVariantList& arguments) override {
        remoting::RemotingMessage message;
        message.destination = QStringLiteral("userService");
        message.operation = operation;
        message.body = arguments;
        last = remoting::PendingCallPtr::create(message);
        return last;
    }
    // Holds only the latest call, as each doRun replaces it. It is null before the first request
    // and after the benchmark resets it.
    remoting::PendingCallPtr last;

protected:
    void _initialize() override {}  // no channel: nothing travels
};

// Wires up both benchmarks. The name userServiceDelegate has to be the same in the definition, in
// the injection and in the benchmark's lookup.
class BenchConfig : public container::Configuration {
public:
    BenchConfig() {
        // The check in BM_ApplicationMessageToTenHandlers repeats this number, so the two have to
        // change together.
        for (int i = 0; i < 10; ++i)
            object(new Listener).onMessage({ApplicationMessage::USER_LOGGED}, &Listener::onLogged);
        definition<LocalUserDelegate>(QStringLiteral("userServiceDelegate"));
        object(new UserServiceFacade).dispatch(&UserServiceFacade::dispatch);
        command<UserServiceMessage, UserServiceLoginCommand>(
            {ModelMessageConstants::UserService_login})
            .inject(QStringLiteral("userServiceDelegate"), &UserServiceLoginCommand::delegate);
    }
};

QList<Listener*> listenersOf(const container::Container& c) {
    QList<Listener*> all;
    for (QObject* object : c.objects())
        if (auto* listener = dynamic_cast<Listener*>(object)) all.append(listener);
    return all;
}

// Members are destroyed in reverse order, so the container goes before the temporary directory
// that holds its store file.
struct Fixture {
    QTemporaryDir dir;
    container::Container container;
    Fixture() {
        // Set before build, so the store lies in the temporary directory and disappears with it.
        container.setStoreFile(dir.filePath(QStringLiteral("container.ini")));
        BenchConfig config;
        container.build(config);
    }
};

void BM_ApplicationMessageToTenHandlers(benchmark::State& state) {
    Fixture f;
    const container::DispatchFunction dispatch = f.container.dispatchFunction();
    for (auto _ : state) {
        dispatch(ApplicationMessage::newUserLoggedMessage(QVariant()));
    }
    int heard = 0;
    for (Listener* listener : listenersOf(f.container)) heard += listener->heard;
    // No event loop runs between the dispatches and this count, so every handler must have run
    // inside its dispatch call. After 1,000 iterations the ten counters have to add up to 10,000.
    if (heard != 10 * int(state.iterations())) state.SkipWithError("a handler missed a message");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplicationMessageToTenHandlers);

void BM_RequestThroughTheBusAndBack(benchmark::State& state) {
    Fixture f;
    auto* facade = f.container.get<UserServiceFacade>();
    auto* delegate =
        f.container.getObject<LocalUserDelegate>(QStringLiteral("userServiceDelegate"));
    int answers = 0;
    f.container.bindResultHandler(nullptr, {ModelMessageConstants::UserService_login},
                                  [&answers](UserSession* session, UserServiceMessage&) {
                                      if (session) ++answers;
                                  });
    // One session object serves as the answer to every request, which keeps its construction out
    // of the timing.
    const QVariant answer = QVariant::fromValue(QSharedPointer<QObject>(new UserSession));
    for (auto _ : state) {
        // The login has to reach doRun before it returns, since the next line completes the call
        // stored in last.
        facade->login(QStringLiteral("user"), QStringLiteral("secret"), QStringLiteral("fr"));
        delegate->last->applyResult(answer, QVariant());
        delegate->last.reset();
    }
    // Only answers that arrived with a session were counted, so equality shows that each request
    // made the full round trip.
    if (answers != int(state.iterations())) state.SkipWithError("an answer went missing");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RequestThroughTheBusAndBack);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Turns off debug messages of the nimbi categories, so that logging does not weigh on the
    // timings.
    QLoggingCategory::setFilterRules(QStringLiteral("nimbi.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
