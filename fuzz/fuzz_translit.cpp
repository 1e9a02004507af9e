// Translit on any text: no crash; no letter of the transliterated range (А..я, Ё, ё) is left;
// every other character is kept, in order; each letter becomes one to four printable ASCII
// characters, and the text is rewritten letter by letter, so the whole is the pieces joined.
#include "fuzzinput.h"
#include "tools/translit.h"

#include <cstdlib>

using namespace quorbind;

namespace {

bool isTransliterated(QChar c) {
    const char16_t code = c.unicode();
    return (code >= 0x0410 && code <= 0x044F) || code == 0x0401 || code == 0x0451;
}

bool isPrintableAscii(QChar c) {
    return c.unicode() > u' ' && c.unicode() < 0x7F;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    QString text;
    if (input.flag()) {
        // Any UTF-16 code units, surrogates and all.
        while (!input.empty())
            text += QChar(char16_t(input.byte() << 8 | input.byte()));
    } else {
        text = input.text(255);
    }
    const QString original = text;

    Translit(text);
    if (text != transliterated(original))
        std::abort();

    QString joined;
    for (const QChar c : original) {
        const QString piece = transliterated(QString(c));
        if (isTransliterated(c)) {
            if (piece.isEmpty() || piece.size() > 4)
                std::abort();
            for (const QChar p : piece)
                if (!isPrintableAscii(p))
                    std::abort();
        } else if (piece != QString(c)) {
            std::abort();
        }
        joined += piece;
    }
    if (joined != text)
        std::abort();
    for (const QChar c : text)
        if (isTransliterated(c))
            std::abort();
    return 0;
}
