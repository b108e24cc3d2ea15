// amfdump: prints an AMF0 packet (or, with --amf3, one bare AMF3 value) read
// from a file or standard input as JSON, or with --check only decodes it and
// prints one summary line. A malformed input prints the error with its byte
// offset and exits with status 1.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "JsonDump.h"
#include "platform/amf/Errors.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Reader3.h"

using namespace nimbi::amf;

namespace {

// Decoding a large input makes many small allocations, and a fresh process
// pays a page fault for every page of heap they touch. Growing the heap once
// by about what the decode needs, backed by huge pages where the system
// allows it, takes most of that cost away. Only this tool does it: it decodes
// one input and exits.
void prepareHeap(qint64 inputSize) {
#if defined(__GLIBC__)
    constexpr qint64 HUGE_PAGE = 2 << 20;
    const qint64 expected = qMin<qint64>(inputSize * 8, qint64(1) << 30);
    if (expected < 4 * HUGE_PAGE) return;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, int(qMin<qint64>(2 * expected, INT_MAX)));
    mallopt(M_TOP_PAD, 16 << 20);
    // One block below the mapping threshold grows the heap; freed, it stays
    // as the heap's free top for the decode to use.
    char* before = static_cast<char*>(sbrk(0));
    // (volatile, or the compiler drops the pair)
    void* volatile block = malloc(size_t(qMin<qint64>(expected, 30 << 20)));
    free(block);
    char* after = static_cast<char*>(sbrk(0));
    const quintptr from = (quintptr(before) + HUGE_PAGE - 1) & ~quintptr(HUGE_PAGE - 1);
    if (before != reinterpret_cast<char*>(-1) && quintptr(after) > from)
        madvise(reinterpret_cast<void*>(from), size_t(quintptr(after) - from), MADV_HUGEPAGE);
#else
    (void)inputSize;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints an AMF0 remoting packet or one AMF3 value as JSON."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("amf3"), QStringLiteral("The input is one bare AMF3 value.")});
    parser.addOption({QStringLiteral("check"),
                      QStringLiteral("Only decode, and print values, bytes and milliseconds.")});
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("Input file; standard input when absent or \"-\"."));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    QFile file;
    bool opened;
    if (args.isEmpty() || args[0] == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(args[0]);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        fprintf(stderr, "amfdump: cannot read %s: %s\n", qPrintable(file.fileName()),
                qPrintable(file.errorString()));
        return 2;
    }
    // A file is mapped rather than copied; standard input is read whole.
    QByteArray read;
    QByteArrayView data;
    if (const uchar* mapped = file.isSequential() ? nullptr : file.map(0, file.size())) {
        data = QByteArrayView(mapped, file.size());
    } else {
        read = file.readAll();
        data = read;
    }
    prepareHeap(data.size());

    QElapsedTimer timer;
    timer.start();
    try {
        JsonDump dump;
        QByteArray json;
        qsizetype values = 0;
        if (parser.isSet(QStringLiteral("amf3"))) {
            Reader3 reader(data);
            const QVariant v = reader.read();
            if (!reader.atEnd())
                throw DecodeError(DecodeError::BadValue, reader.position(),
                                  QStringLiteral("%1 bytes after the value")
                                      .arg(data.size() - reader.position()));
            values = JsonDump::countValues(v);
            if (!parser.isSet(QStringLiteral("check"))) json = dump.value(v);
        } else {
            const Packet packet = Packet::decode(data);
            for (const PacketHeader& h : packet.headers) values += JsonDump::countValues(h.value);
            for (const PacketMessage& m : packet.messages) values += JsonDump::countValues(m.body);
            if (!parser.isSet(QStringLiteral("check"))) json = dump.packet(packet);
        }
        if (parser.isSet(QStringLiteral("check"))) {
            printf("ok: %lld values, %lld bytes, %.3f ms\n", qlonglong(values),
                   qlonglong(data.size()), double(timer.nsecsElapsed()) / 1e6);
        } else {
            fwrite(json.constData(), 1, size_t(json.size()), stdout);
        }
    } catch (const DecodeError& e) {
        fprintf(stderr, "amfdump: %s\n", e.what());
        return 1;
    }
    return 0;
}
