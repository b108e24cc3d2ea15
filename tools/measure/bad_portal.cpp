// bad-portal: a portal endpoint on 127.0.0.1 that answers the connect ping
// at once and every call badly, to see how the app copes.
//
//   bad-portal trickle BYTES_PER_SECOND     a 3,000-byte answer, that slowly
//   bad-portal huge MEGABYTES [unannounced] an answer of that size, with its
//                                           length announced or not
//
// Prints "listening on <endpoint URL>" and runs until killed.

#include <QCoreApplication>

#include <cstdio>

#include "platform/remoting/StreamingGateway.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.value(0);
    const qint64 amount = args.value(1).toLongLong();
    if ((mode != QLatin1String("trickle") && mode != QLatin1String("huge")) || amount <= 0) {
        std::fprintf(stderr,
                     "usage: bad-portal trickle BYTES_PER_SECOND | huge MEGABYTES [unannounced]\n");
        return 2;
    }
    const bool announce = args.value(2) != QLatin1String("unannounced");
    testing::StreamingGateway gateway([&](const testing::Request& r) {
        if (!r.packet.messages.isEmpty() && r.isPing(0))
            return testing::StreamedReply{200, testing::ackAll(r)};
        testing::StreamedReply reply{200, testing::ackAll(r)};
        if (mode == QLatin1String("trickle")) {
            reply.fill = 3000 - reply.body.size();
            reply.chunkBytes = int(amount);
            reply.everyMs = 1000;
        } else {
            reply.fill = amount * 1024 * 1024 - reply.body.size();
            reply.announceLength = announce;
        }
        return reply;
    });
    std::printf("listening on %s\n", qPrintable(gateway.url()));
    std::fflush(stdout);
    return app.exec();
}
