// Decoding and encoding speed of a page of 500 shipment-like records, as
// typed records (registered classes), as generic typed objects (no
// registry) and as anonymous objects, and decoding one large page of 20,000
// anonymous records in one array. With NIMBI_BENCH_WRITE=<dir> the
// benchmark also writes the pages it measures, so that other
// implementations can be timed on the same bytes (bench/amf/bench_js.js).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QDir>
#include <QFile>
#include <QMetaProperty>

#include "ShipmentRecords.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Reader3.h"
#include "platform/amf/Writer3.h"

using namespace nimbi::amf;

namespace {

// Both the page builders and the item rates default to this count, so changing it keeps the two in
// step.
constexpr int PAGE = 500;

// Returns the one registry that every Options with a registry points at. It is a static local, so
// the address stays valid for all benchmarks.
ClassRegistry& registry() {
    static ClassRegistry r;
    // The initialiser of a static local runs once, so the two aliases are registered on the first
    // call and later calls only return the registry.
    static bool once = [] {
        r.registerClass<BenchShipment>(QStringLiteral("com.example.velmar.Expedition"));
        r.registerClass<BenchAccount>(QStringLiteral("com.example.velmar.Compte"));
        return true;
    }();
    (void)once;
    return r;
}

// Without the registry the codec gets default options, which is how the generic benchmarks handle
// the same bytes with no classes to map them to.
Options options(bool withRegistry = true) {
    Options o;
    if (withRegistry) o.registry = &registry();
    return o;
}

// Builds new record objects whose values depend only on the index, so two calls give equal pages.
// Some texts are unique to a record (number, recipient, email) while others repeat (client every
// 37 records, agency every 12, sender every 9), which gives AMF3's string references something to
// do.
QList<QSharedPointer<BenchShipment>> makePage(int records = PAGE) {
    QList<QSharedPointer<BenchAccount>> accounts;
    for (int i = 0; i < 5; ++i) {
        auto a = QSharedPointer<BenchAccount>::create();
        a->code = QStringLiteral("C%1").arg(1000 + i);
        a->nom = QStringLiteral("Compte %1").arg(i);
        a->id = i;
        accounts.append(a);
    }
    // The order matters: the i % 4 tests below assume that index 0 is LIV and index 3 is ANO.
    // Record 3, for example, gets state ANO, anomaly code 17 and the anomalie flag, while record 4
    // is LIV, has livre set and carries a delivery date.
    const QStringList states{QStringLiteral("LIV"), QStringLiteral("ENL"), QStringLiteral("TRA"),
                             QStringLiteral("ANO")};
    // A fixed instant rather than the current time, so that the dates, and with them the page
    // contents, are the same in every run.
    const QDateTime base = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    QList<QSharedPointer<BenchShipment>> page;
    for (int i = 0; i < records; ++i) {
        auto s = QSharedPointer<BenchShipment>::create();
        s->id = 100000 + i;
        // Padded with zeros to seven digits, so record 42 becomes EXP0000042.
        s->numero = QStringLiteral("EXP%1").arg(i, 7, 10, QLatin1Char('0'));
        s->recepisse = QStringLiteral("R%1").arg(880000 + i);
        s->reference = QStringLiteral("REF-%1").arg(i);
        s->referenceClient = QStringLiteral("CL%1").arg(i % 37);
        s->codeAgence = QStringLiteral("A%1").arg(i % 12);
        s->libelleAgence = QStringLiteral("Agence %1").arg(i % 12);
        s->codeEtat = states[i % 4];
        s->libelleEtat = QStringLiteral("Etat ") + states[i % 4];
        s->nomExpediteur = QStringLiteral("Expediteur %1").arg(i % 9);
        s->nomDestinataire = QStringLiteral("Destinataire %1").arg(i);
        s->adresse1 = QStringLiteral("%1 rue des Lilas").arg(i % 90 + 1);
        // A null string, which anonymousBody later turns into an explicit null value.
        s->adresse2 = QString();
        s->codePostal = QStringLiteral("%1").arg(69000 + i % 20);
        s->localite = QStringLiteral("Lyon");
        s->pays = QStringLiteral("FR");
        s->telephone = QStringLiteral("04%1").arg(70000000 + i);
        s->email = QStringLiteral("d%1@example.com").arg(i);
        s->codeService = QStringLiteral("MES");
        s->typeExpedition = QStringLiteral("EXP");
        s->dateCreation = base.addSecs(i * 60);
        s->dateEnlevement = base.addSecs(i * 60 + 3600);
        s->dateLivraisonPrevue = base.addDays(2);
        // Three records out of four keep an invalid date here, so the page also exercises a date
        // that is absent.
        s->dateLivraison = i % 4 == 0 ? base.addDays(2).addSecs(i) : QDateTime();
        s->dateEtat = base.addSecs(i * 90);
        s->dateModification = base.addSecs(i * 120);
        s->poids = 12.5 + i % 50;
        s->volume = 0.25 * (i % 8);
        s->valeurDeclaree = 150.0 + i;
        s->montantContreRemboursement = 0;
        s->nbColis = 1 + i % 5;
        s->nbPalettes = i % 3;
        s->nbEtiquettes = 1 + i % 5;
        s->priorite = i % 2;
        s->codeAnomalie = i % 4 == 3 ? 17 : 0;
        s->livre = i % 4 == 0;
        s->pointRelais = i % 10 == 0;
        s->anomalie = i % 4 == 3;
        // Accounts are dealt out in turn, so record 7 shares accounts[2] with records 2 and 12.
        // BM_BuildTypedRecords relies on the first five records having five different accounts.
        s->compte = accounts[i % accounts.size()];
        s->etapes = {QStringLiteral("ENL"), QStringLiteral("TRA"), states[i % 4]};
        page.append(s);
    }
    return page;
}

// The answer packet of one search: an acknowledgement whose body is the page.
Packet answerPacket(const QVariant& body) {
    // The acknowledgement is a generic object that carries its class alias, so the envelope needs
    // no registered class even when the records in the body do.
    auto ack = ObjectPtr::create(ACKNOWLEDGE_MESSAGE_ALIAS);
    ack->insert(QStringLiteral("body"), body);
    ack->insert(QStringLiteral("correlationId"),
                QStringLiteral("00000000-0000-0000-0000-000000000001"));
    ack->insert(QStringLiteral("headers"),
                QVariantMap{{QStringLiteral("DSId"), QStringLiteral("ABC")}});
    Packet p;
    p.messages.append(PacketMessage{QStringLiteral("/1/onResult"), QStringLiteral("null"),
                                    QVariant::fromValue(Amf3Value{QVariant::fromValue(ack)})});
    return p;
}

// A QVariant remembers the exact type it was given, so each record is converted to RecordPtr
// first. Wrapping the QSharedPointer<BenchShipment> directly would give the variant another type.
QVariant typedBody() {
    QVariantList items;
    for (const auto& s : makePage()) items.append(QVariant::fromValue(RecordPtr(s)));
    return QVariant::fromValue(ArrayCollection{items});
}

// The same page with every record (and nested account) as an anonymous object.
QVariant anonymousBody(int records = PAGE) {
    QVariantList items;
    for (const auto& s : makePage(records)) {
        // QVariantMap keeps its keys sorted, so iterating over a record yields its fields in key
        // order and not in the order the class declares them.
        QVariantMap m;
        const QMetaObject* mo = s->metaObject();
        // Starts after the properties that QObject itself declares, such as objectName, so that
        // only the record's own fields are copied.
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            QVariant v = p.read(s.get());
            if (v.metaType() == QMetaType::fromType<QSharedPointer<BenchAccount>>()) {
                auto a = v.value<QSharedPointer<BenchAccount>>();
                // The account is unpacked into a new map for each record, so the sharing between
                // records that the typed page has is lost here: 500 records carry 500 maps.
                v = QVariantMap{{QStringLiteral("code"), a->code},
                                {QStringLiteral("nom"), a->nom},
                                {QStringLiteral("id"), a->id}};
            }
            // The type is tested first because toString() also gives a null string for values that
            // do not convert, such as a list. Without that test etapes would be replaced by null.
            if (v.metaType().id() == QMetaType::QString && v.toString().isNull()) v = null();
            m.insert(QString::fromLatin1(p.name()), v);
        }
        items.append(m);
    }
    return items;
}

// Does nothing when the variable is unset or empty. Otherwise it creates the folder with any
// missing parents and replaces an existing file of the same name.
void writeFile(const QString& name, const QByteArray& bytes) {
    const QString dir = qEnvironmentVariable("NIMBI_BENCH_WRITE");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Encodes the page, and writes it out if asked, on the first call only. The reference returned is
// to a static, so benchmarks can keep it for their whole run, and main calls this early to have
// the work done before timing.
const QByteArray& typedPacketBytes() {
    static const QByteArray bytes = [] {
        QByteArray b = answerPacket(typedBody()).encode(options());
        writeFile(QStringLiteral("typed-page.amf"), b);
        return b;
    }();
    return bytes;
}

// Holds a bare AMF3 value with no packet around it, so it has to be read with Reader3 and not with
// Packet::decode.
const QByteArray& anonymousValueBytes() {
    static const QByteArray bytes = [] {
        QByteArray b = Writer3::encode(anonymousBody(), options());
        writeFile(QStringLiteral("anonymous-page.amf3"), b);
        return b;
    }();
    return bytes;
}

constexpr int LARGE_PAGE = 20000;

// The large page that amfdump and the JavaScript decoder are timed on as
// whole processes: one dense array of 20,000 anonymous records.
const QByteArray& largeValueBytes() {
    static const QByteArray bytes = [] {
        QByteArray b = Writer3::encode(anonymousBody(LARGE_PAGE), options());
        writeFile(QStringLiteral("anonymous-20000.amf3"), b);
        return b;
    }();
    return bytes;
}

// Turns per-iteration sizes into totals, from which the library derives rates, so it is called
// after the timing loop. With 100 iterations of a 500-record page it reports 50,000 items. The
// bytes counter is not multiplied and shows the size of one page.
void report(benchmark::State& state, qsizetype bytes, int records = PAGE) {
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.SetItemsProcessed(int64_t(state.iterations()) * records);
    state.counters["bytes"] = double(bytes);
}

// The packet goes out of scope at the end of each pass, so freeing the decoded records is timed
// together with decoding them.
void BM_DecodeTypedPacket(benchmark::State& state) {
    const QByteArray& bytes = typedPacketBytes();
    const Options o = options();
    for (auto _ : state) {
        Packet p = Packet::decode(bytes, o);
        benchmark::DoNotOptimize(p);
    }
    report(state, bytes.size());
}

// The records are built once before the loop, so only encoding and the release of the output are
// timed. The packet has the same contents and options as the one behind typedPacketBytes(), whose
// size therefore serves for the byte rate.
void BM_EncodeTypedPacket(benchmark::State& state) {
    const Packet p = answerPacket(typedBody());
    const Options o = options();
    for (auto _ : state) {
        QByteArray b = p.encode(o);
        benchmark::DoNotOptimize(b);
    }
    report(state, typedPacketBytes().size());
}

// Reads exactly the bytes of BM_DecodeTypedPacket but without the registry, so the two results
// differ only by what mapping to classes costs or saves.
void BM_DecodeGenericPacket(benchmark::State& state) {
    const QByteArray& bytes = typedPacketBytes();
    const Options o = options(false);
    for (auto _ : state) {
        Packet p = Packet::decode(bytes, o);
        benchmark::DoNotOptimize(p);
    }
    report(state, bytes.size());
}

void BM_EncodeGenericPacket(benchmark::State& state) {
    // The typed page is decoded without a registry to obtain the generic objects to encode, once
    // and outside the timing.
    const Packet p = Packet::decode(typedPacketBytes(), options(false));
    const Options o = options(false);
    for (auto _ : state) {
        QByteArray b = p.encode(o);
        benchmark::DoNotOptimize(b);
    }
    report(state, typedPacketBytes().size());
}

// What a page of typed records costs by itself, without the decoder: the
// records built, their fields assigned in C++ from texts already decoded
// (as the string table holds them), the page held in a list, then freed.
// The decode of the same page cannot be faster than this.
void BM_BuildTypedRecords(benchmark::State& state) {
    // Built outside the loop. Assigning a QString from it only shares the text and raises a
    // reference count, so no characters are copied below.
    const auto source = makePage();
    for (auto _ : state) {
        // Declared inside the loop so that the destruction of the list and of its records falls
        // within the measured time.
        QVariantList items;
        items.reserve(source.size());
        QList<QSharedPointer<BenchAccount>> accounts;
        for (qsizetype i = 0; i < source.size(); ++i) {
            const BenchShipment& from = *source[i];
            // RecordPtr points at a base type, hence the cast on the next line to reach the
            // fields. The cast is valid because the object was just created as a BenchShipment.
            RecordPtr record(new BenchShipment);
            auto* s = static_cast<BenchShipment*>(record.get());
            s->id = from.id;
            s->numero = from.numero;
            s->recepisse = from.recepisse;
            s->reference = from.reference;
            s->referenceClient = from.referenceClient;
            s->codeAgence = from.codeAgence;
            s->libelleAgence = from.libelleAgence;
            s->codeEtat = from.codeEtat;
            s->libelleEtat = from.libelleEtat;
            s->nomExpediteur = from.nomExpediteur;
            s->nomDestinataire = from.nomDestinataire;
            s->adresse1 = from.adresse1;
            s->adresse2 = from.adresse2;
            s->codePostal = from.codePostal;
            s->localite = from.localite;
            s->pays = from.pays;
            s->telephone = from.telephone;
            s->email = from.email;
            s->codeService = from.codeService;
            s->typeExpedition = from.typeExpedition;
            // Rebuilds each date from its milliseconds instead of sharing the source's, so the
            // cost of constructing it is counted. An invalid date has no instant to convert and is
            // passed on as a null date.
            const auto date = [](const QDateTime& d) {
                return d.isValid() ? QDateTime::fromMSecsSinceEpoch(d.toMSecsSinceEpoch(), Qt::UTC)
                                   : QDateTime();
            };
            s->dateCreation = date(from.dateCreation);
            s->dateEnlevement = date(from.dateEnlevement);
            s->dateLivraisonPrevue = date(from.dateLivraisonPrevue);
            s->dateLivraison = date(from.dateLivraison);
            s->dateEtat = date(from.dateEtat);
            s->dateModification = date(from.dateModification);
            s->poids = from.poids;
            s->volume = from.volume;
            s->valeurDeclaree = from.valeurDeclaree;
            s->montantContreRemboursement = from.montantContreRemboursement;
            s->nbColis = from.nbColis;
            s->nbPalettes = from.nbPalettes;
            s->nbEtiquettes = from.nbEtiquettes;
            s->priorite = from.priorite;
            s->codeAnomalie = from.codeAnomalie;
            s->livre = from.livre;
            s->pointRelais = from.pointRelais;
            s->anomalie = from.anomalie;
            // The five accounts are built once each, as the wire sends them.
            if (accounts.size() < 5) {
                auto a = QSharedPointer<BenchAccount>::create();
                a->code = from.compte->code;
                a->nom = from.compte->nom;
                a->id = from.compte->id;
                accounts.append(a);
            }
            // The index is in range from the first record on, because each of records 0 to 4 has
            // just appended one account: at i = 3 the list holds four. It follows the same turn as
            // makePage, so every record gets the account its source has.
            s->compte = accounts[i % 5];
            s->etapes = from.etapes;
            // The assignment above only shares the source's list. Detaching gives the record a
            // list of its own, so that this allocation is counted too.
            s->etapes.detach();
            items.append(QVariant::fromValue(record));
        }
        benchmark::DoNotOptimize(items);
    }
    // No bytes are read here. The size of the packet is used so that the byte rate can be set
    // beside that of BM_DecodeTypedPacket.
    report(state, typedPacketBytes().size());
}

// Decodes one bare AMF3 value of `records` records, over and over.
void decodeValue(benchmark::State& state, const QByteArray& bytes, int records) {
    const Options o = options();
    for (auto _ : state) {
        // A new reader for each pass starts again at the first byte, and its construction is part
        // of the measured time.
        Reader3 r(bytes, o);
        QVariant v = r.read();
        benchmark::DoNotOptimize(v);
    }
    report(state, bytes.size(), records);
}

void BM_DecodeAnonymousPage(benchmark::State& state) {
    decodeValue(state, anonymousValueBytes(), PAGE);
}

// The large page is an argument, so it is built before the timing loop begins. Being static, it is
// built only once even if the library calls this function several times to settle on an iteration
// count.
void BM_DecodeLargePage(benchmark::State& state) {
    decodeValue(state, largeValueBytes(), LARGE_PAGE);
}

void BM_EncodeAnonymousPage(benchmark::State& state) {
    // The value comes from the reader and not straight from anonymousBody, so what is encoded is
    // the form that decoding produces.
    const QVariant value = Reader3(anonymousValueBytes(), options()).read();
    const Options o = options();
    for (auto _ : state) {
        QByteArray b = Writer3::encode(value, o);
        benchmark::DoNotOptimize(b);
    }
    report(state, anonymousValueBytes().size());
}

}  // namespace

// Benchmarks run in the order they are registered, so the cost of building the records is printed
// directly below the decode it is a floor for.
BENCHMARK(BM_DecodeTypedPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildTypedRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTypedPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGenericPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeGenericPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAnonymousPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeAnonymousPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLargePage)->Unit(benchmark::kMillisecond);

// The allocator is set up first, then the pages are built, and only then are the arguments parsed.
// A run that stops on an unknown argument has therefore already built the pages, and written them
// if asked to.
int main(int argc, char** argv) {
    // A running app keeps a warm heap; without this glibc hands the top of
    // the heap back to the kernel after every page and each iteration pays
    // for page faults that the app would not see.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    // The pages are built (and written out) before timing starts.
    typedPacketBytes();
    anonymousValueBytes();
    // The large page for whole-process timings (amfdump --amf3 --check
    // beside the JavaScript decoder) is written out when asked for.
    if (qEnvironmentVariableIsSet("NIMBI_BENCH_WRITE")) largeValueBytes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
