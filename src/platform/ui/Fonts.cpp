/*
 * Loads the handwriting font from the program's resources and keeps its family name in one static
 * string, which also serves as the sign that loading has succeeded.
 */
#include "platform/ui/Fonts.h"

#include "platform/ui/UiLog.h"

#include <QFont>
#include <QFontDatabase>

namespace nimbi::ui {

namespace {
QString& face() {
    static QString f;
    return f;
}
}  // namespace

bool Fonts::loadHandwriting() {
    // A failed load leaves the name empty, so the next call tries again.
    if (!face().isEmpty()) return true;
    const QString file = QStringLiteral(":/Nimbi/Platform/Ui/fonts/handwriting.ttf");
    const int id = QFontDatabase::addApplicationFont(file);
    // A negative id means the font was refused.
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcUi).noquote() << "The handwriting face" << file << "cannot be loaded";
        return false;
    }
    face() = families.first();
    // Views ask for the face by the name the design uses.
    QFont::insertSubstitution(HANDWRITING_FAMILY, face());
    return true;
}

QString Fonts::handwritingFace() {
    return face();
}

}  // namespace nimbi::ui
