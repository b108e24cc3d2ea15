#pragma once

#include <QString>

namespace nimbi::ui {

// The app's own faces. The handwriting face travels inside the program and is
// known to the views under the family name "indieFlower".
class Fonts {
public:
    static inline const QString HANDWRITING_FAMILY = QStringLiteral("indieFlower");

    // Registers the handwriting face (once); false, with a warning, when it is
    // missing: texts in that family then fall back to the default face.
    static bool loadHandwriting();
    // The face's own family name, empty until loaded.
    static QString handwritingFace();
};

}  // namespace nimbi::ui
