/*
 * Builds one table of eight brand objects on first use and answers the lookups from it. The named
 * accessors pick a row by its fixed position, while the searches by code and label walk the same
 * list. All of them hand out pointers to the shared rows, so a value set through one pointer is
 * seen by everyone who holds that brand. The rows start with placeholder sites, which
 * applySiteSettings() replaces for the labels that the settings name.
 */
#include "shell/util/Brand.h"

#include "platform/runtime/AppSettings.h"

#include <array>
#include <memory>

namespace nimbi::shell {

namespace {

struct Table {
    // The array owns the brands; the list holds plain pointers to them in the same order, ready
    // for brands() to return by reference.
    std::array<std::unique_ptr<Brand>, 8> rows;
    QList<Brand*> list;

    Table() {
        const auto row = [](const QString& label, const QString& superName, const QString& code) {
            // Placeholder addresses until the settings give the real ones.
            return std::make_unique<Brand>(label, superName, code,
                                           QStringLiteral("https://www.%1.example/").arg(label));
        };
        // The order is a contract: dravon() to tovaline() read positions 0 to 7. The first seven
        // rows have dravon as their superName, and tovaline is its own.
        rows = {row(Brand::DRAVON_LABEL, Brand::DRAVON_LABEL, Brand::DRAVON_CODE),
                row(Brand::FENRO_LABEL, Brand::DRAVON_LABEL, Brand::FENRO_CODE),
                row(Brand::DORRIN_LABEL, Brand::DRAVON_LABEL, Brand::DORRIN_CODE),
                row(Brand::VIDRAT_LABEL, Brand::DRAVON_LABEL, Brand::VIDRAT_CODE),
                row(Brand::MORLANPEX_LABEL, Brand::DRAVON_LABEL, Brand::MORLANPEX_CODE),
                row(Brand::BRASTEL_LABEL, Brand::DRAVON_LABEL, Brand::BRASTEL_CODE),
                row(Brand::HALB_LABEL, Brand::DRAVON_LABEL, Brand::HALB_CODE),
                row(Brand::TOVALINE_LABEL, Brand::TOVALINE_LABEL, Brand::TOVALINE_CODE)};
        for (const auto& r : rows) list.append(r.get());
    }
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Brand::Brand(const QString& label, const QString& superName, const QString& code,
             const QString& site, QObject* parent)
    : QObject(parent), m_label(label), m_superName(superName), m_code(code), m_site(site) {}

void Brand::setLabel(const QString& v) {
    // An equal value returns before the signal, so writing back what was just read wakes no
    // bindings. The other setters do the same.
    if (v == m_label) return;
    m_label = v;
    emit labelChanged();
}

void Brand::setSuperName(const QString& v) {
    if (v == m_superName) return;
    m_superName = v;
    emit superNameChanged();
}

void Brand::setCode(const QString& v) {
    if (v == m_code) return;
    m_code = v;
    emit codeChanged();
}

void Brand::setSite(const QString& v) {
    if (v == m_site) return;
    m_site = v;
    emit siteChanged();
}

Brand* Brand::dravon() {
    return table().list.at(0);
}
Brand* Brand::fenro() {
    return table().list.at(1);
}
Brand* Brand::dorrin() {
    return table().list.at(2);
}
Brand* Brand::vidrat() {
    return table().list.at(3);
}
Brand* Brand::morlanpex() {
    return table().list.at(4);
}
Brand* Brand::brastel() {
    return table().list.at(5);
}
Brand* Brand::halbrenco() {
    return table().list.at(6);
}
Brand* Brand::tovaline() {
    return table().list.at(7);
}

const QList<Brand*>& Brand::brands() {
    return table().list;
}

// The comparison is case-sensitive: "TOVAL" finds the tovaline row, "toval" gives null. It reads
// the current code, so a setCode() on a row changes what is found.
Brand* Brand::getBrandFromCode(const QString& code) {
    for (Brand* b : brands()) {
        if (b->code() == code) return b;
    }
    return nullptr;
}

Brand* Brand::getBrandFromLabel(const QString& label) {
    for (Brand* b : brands()) {
        if (b->label() == label) return b;
    }
    return nullptr;
}

void Brand::applySiteSettings() {
    const auto& settings = runtime::AppSettings::instance();
    for (Brand* b : brands()) {
        // A label without a key keeps the site it has; the test keeps a missing setting from
        // overwriting it.
        if (settings.contains(QStringLiteral("brandSites"), b->label()))
            b->setSite(settings.text(QStringLiteral("brandSites"), b->label()));
    }
}

}  // namespace nimbi::shell
