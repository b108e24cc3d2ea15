// Decoding a page of shipments from the wire: one answer packet holding an
// acknowledgement whose body is a PagedResultDTO of 500 Expedition records
// with realistic values, decoded into the record objects.

#include "domain/model/Expedition.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/RecordClasses.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Value.h"
#include "platform/runtime/AppSettings.h"

#include <QCoreApplication>

#include <optional>

#include <benchmark/benchmark.h>

using namespace nimbi;

namespace {

// Sets the rows built, the resultCount field and the count checked after decoding. The error text
// in decodePages spells the number out.
constexpr int PAGE_SIZE = 500;
// Aliases under this prefix have to be known to the registry that main fills; otherwise the trial
// decode in decodePages finds no PagedResultDTO and the benchmark is skipped.
const QString PREFIX = QStringLiteral("com.velmar.portail.model.");

// Created empty on first use. main fills it before any benchmark runs, and decodePages then hands
// its address to the decoder.
amf::ClassRegistry& registry() {
    static amf::ClassRegistry instance;
    return instance;
}

// Builds a generic object that bears the class alias instead of a real Expedition, so the packet
// can be encoded without the registry. The values depend only on the index, and modulo terms make
// some texts recur across rows as they would in a real page.
QVariant shipment(int i) {
    auto o = amf::ObjectPtr::create(PREFIX + QStringLiteral("Expedition"));
    const QDateTime base(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    const auto text = [&](const char* name, const QString& value) {
        o->insert(QString::fromLatin1(name), value);
    };
    // Places a date the given minutes from the base, plus one minute per row. For row 10, an
    // offset of -2880 gives 2870 minutes before 1 May 08:00, which is 29 April 08:10.
    const auto date = [&](const char* name, int minutes) {
        o->insert(QString::fromLatin1(name), base.addSecs(60LL * (minutes + i)));
    };
    // The cast makes the value a double and not an int; AMF3 has separate encodings for the two.
    o->insert(QStringLiteral("id"), double(-1));
    // An explicit null keeps the field present in the object, so it still travels with the others.
    o->insert(QStringLiteral("idField"), amf::null());
    o->insert(QStringLiteral("metaClass"), amf::null());
    text("clCSATrt", QStringLiteral("LY1"));
    date("clDateHorsSit", 30);
    date("clDateSit", 20);
    text("clLastSit", QStringLiteral("LIV"));
    text("clLastJus", QStringLiteral("CFM"));
    text("clobssit", QStringLiteral("Livré contre signature"));
    text("codclidep", QStringLiteral("C%1").arg(100000 + i % 37));
    text("codeTable", QStringLiteral("EXP"));
    text("codjus", QStringLiteral("CFM"));
    text("codopt", i % 5 == 0 ? QStringLiteral("A2P") : QStringLiteral("STD"));
    text("codpro", QStringLiteral("MES"));
    text("codsit", QStringLiteral("LIV"));
    // The postal code runs from 69000 to 69089 and then starts over, so row 95 gets 69005.
    text("cpsdes", QStringLiteral("%1").arg(69000 + i % 90, 5, 10, QLatin1Char('0')));
    text("csadep", QStringLiteral("PAR"));
    text("csatrt", QStringLiteral("LYO"));
    date("dateRecepisse", -2880);
    o->insert(QStringLiteral("dateRetour"), amf::null());
    date("datrcp", -2880);
    text("egedes", QStringLiteral("LYON"));
    text("localite", QStringLiteral("Lyon"));
    text("nomclidep", QStringLiteral("Établissements Martin & Fils"));
    text("nomctc", QStringLiteral("Relais Pickup %1").arg(i % 50));
    text("nomdes", QStringLiteral("Destinataire numéro %1").arg(i));
    text("pays", QStringLiteral("FR"));
    // The LL suffix is needed because 7,100,000,000 does not fit in a 32-bit int.
    text("recepisse", QStringLiteral("%1").arg(7100000000LL + i));
    // Padded to six digits, so row 42 reads CMD-2024-000042.
    text("reference1", QStringLiteral("CMD-2024-%1").arg(i, 6, 10, QLatin1Char('0')));
    text("reference2", QString());
    // A double holds whole numbers of this size exactly, so adding the index gives each row its
    // own distinct value.
    o->insert(QStringLiteral("refunienl"), 4.5e11 + i);
    o->insert(QStringLiteral("refuniexp"), 9.1e11 + i);
    text("sueCodjus", QStringLiteral("CFM"));
    text("sueCodsit", QStringLiteral("LIV"));
    text("sueLocalite", QStringLiteral("LYON"));
    text("suePays", QStringLiteral("FR"));
    date("sueTmssij", 10);
    date("sueTmssit", 10);
    date("tmssij", 5);
    date("tmssit", 5);
    text("topenl", QStringLiteral("N"));
    o->insert(QStringLiteral("compteurNotifEnvoye"), i % 4);
    o->insert(QStringLiteral("compteurNotifNonEnvoye"), i % 2);
    // True for every seventh row, 72 of the 500, and pictoVert below is its exact opposite.
    o->insert(QStringLiteral("instructionADonner"), i % 7 == 0);
    o->insert(QStringLiteral("instructionDonner"), false);
    o->insert(QStringLiteral("listPOD"), amf::null());
    o->insert(QStringLiteral("pictoVert"), i % 7 != 0);
    text("libelleEtat", QString());
    text("etat", QString());
    text("adress1DA", QStringLiteral("%1 rue de la République").arg(1 + i % 120));
    text("adress2DA", QStringLiteral("Bâtiment B"));
    text("localiteDA", QStringLiteral("LYON"));
    text("codePostalDA", QStringLiteral("69002"));
    text("paysDA", QStringLiteral("FRANCE"));
    text("observation", QStringLiteral(""));
    o->insert(QStringLiteral("isMobile"), false);
    return QVariant::fromValue(o);
}

// Builds the packet from the inside out: the rows go into a page, the page into an
// acknowledgement, and that into the single message. All of these are generic objects with
// aliases, so encode is called without options.
QByteArray answerPacket() {
    QVariantList rows;
    for (int i = 0; i < PAGE_SIZE; ++i) rows.append(shipment(i));
    auto page = amf::ObjectPtr::create(PREFIX + QStringLiteral("PagedResultDTO"));
    page->insert(QStringLiteral("page"), 0);
    page->insert(QStringLiteral("results"), rows, true);
    page->insert(QStringLiteral("resultCount"), PAGE_SIZE);
    page->insert(QStringLiteral("nbPageTotal"), 1);
    auto ack = amf::ObjectPtr::create(amf::ACKNOWLEDGE_MESSAGE_ALIAS);
    ack->insert(QStringLiteral("body"), QVariant::fromValue(page));
    ack->insert(QStringLiteral("correlationId"),
                QStringLiteral("00000000-0000-0000-0000-000000000001"));
    ack->insert(QStringLiteral("clientId"), QStringLiteral("5A1F0B2C-0000-0000-0000-00000000ABCD"));
    ack->insert(QStringLiteral("destination"), QString());
    ack->insert(QStringLiteral("headers"), QVariantMap());
    ack->insert(QStringLiteral("messageId"),
                QStringLiteral("6B2E0C3D-0000-0000-0000-00000000DCBA"));
    ack->insert(QStringLiteral("timestamp"), 1.7145e12);
    ack->insert(QStringLiteral("timeToLive"), 0);
    amf::Packet packet;
    packet.messages.append({QStringLiteral("/1/onResult"), QStringLiteral("null"),
                            QVariant::fromValue(amf::Amf3Value{QVariant::fromValue(ack)})});
    return packet.encode();
}

// Decodes the packet into its records. `release` says whether freeing the
// records (when the list that holds them lets go) is timed too.
void decodePages(benchmark::State& state, bool release) {
    // Encoded before the loop, so the cost of making the page is not measured.
    const QByteArray bytes = answerPacket();
    amf::Options options;
    options.registry = &registry();
    {
        // A trial decode before timing: if the registry does not map the page to its class, the
        // benchmark stops with an error instead of giving figures for something else. The block
        // frees the trial's records before the loop starts.
        const amf::Packet packet = amf::Packet::decode(bytes, options);
        const amf::ObjectPtr ack = amf::toObject(packet.messages.at(0).body);
        if (!qobject_cast<const domain::PagedResultDTO*>(
                amf::toRecord(ack->value(QStringLiteral("body"))).data())) {
            state.SkipWithError("the page did not decode to a PagedResultDTO");
            return;
        }
    }
    // Declared outside the loop so that the count of the last pass is still there to be checked
    // afterwards, which keeps the check itself out of the timing.
    qsizetype decoded = 0;
    for (auto _ : state) {
        std::optional<amf::Packet> packet = amf::Packet::decode(bytes, options);
        const amf::ObjectPtr ack = amf::toObject(packet->messages.at(0).body);
        const amf::RecordPtr page = amf::toRecord(ack->value(QStringLiteral("body")));
        const auto* result = qobject_cast<const domain::PagedResultDTO*>(page.data());
        // A body of the wrong class counts as 0 records and so fails the check after the loop.
        // Collecting the records from the page is part of what is timed.
        decoded =
            result ? domain::field::recordsOf<domain::Expedition>(result->results()).size() : 0;
        benchmark::DoNotOptimize(decoded);
        if (!release) state.PauseTiming();
        packet.reset();
        if (!release) state.ResumeTiming();
    }
    if (decoded != PAGE_SIZE) state.SkipWithError("the page did not decode to 500 records");
    state.SetItemsProcessed(state.iterations() * PAGE_SIZE);
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["packet_bytes"] = double(bytes.size());
}

void BM_DecodeShipmentPage(benchmark::State& state) {
    decodePages(state, false);
}
BENCHMARK(BM_DecodeShipmentPage)->Unit(benchmark::kMillisecond);

void BM_DecodeAndReleaseShipmentPage(benchmark::State& state) {
    decodePages(state, true);
}
BENCHMARK(BM_DecodeAndReleaseShipmentPage)->Unit(benchmark::kMillisecond);

// The same packet decoded without the registry, into the codec's generic
// objects: what the wire format alone costs, for comparison.
void BM_DecodeShipmentPageGeneric(benchmark::State& state) {
    // Uses the same packet contents as the typed benchmarks, so the item and byte rates can be
    // compared directly.
    const QByteArray bytes = answerPacket();
    for (auto _ : state) {
        // With no options there is no registry to look the aliases up in. The packet is freed at
        // the end of each pass, inside the timing.
        const amf::Packet packet = amf::Packet::decode(bytes);
        benchmark::DoNotOptimize(packet.messages.size());
    }
    state.SetItemsProcessed(state.iterations() * PAGE_SIZE);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeShipmentPageGeneric)->Unit(benchmark::kMillisecond);

}  // namespace

// The order is fixed: the settings are loaded first, the registry is filled next, and only then do
// the benchmarks run that decode with it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The aliases the app ships with.
    const QString settings = QStringLiteral(NIMBI_SETTINGS_FILE);
    if (!runtime::AppSettings::instance().load(settings)) return 1;
    // An empty result means that all went well; anything else ends the program with 1 before a
    // benchmark can run on an incomplete registry.
    if (!domain::RecordClasses::setUp(registry()).isEmpty()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
