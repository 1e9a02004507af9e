#pragma once

#include <QString>

namespace quorbind {

// Cyrillic look-alike transliteration, on Unicode text. Each Cyrillic letter that
// Windows-1251 holds as a letter of the table (А..я, U+0410..U+044F, and Ё U+0401, ё U+0451)
// is replaced by its Latin look-alike of one to four characters ("Ж" -> ">I<",
// "Щ" -> "LLI,"); every other character is copied unchanged. Letters are replaced one by
// one, output is never looked at again.
//
// Capital А gets "A" like small а gets "a", so the table holds 66 letters.

// Rewrites the text in place.
void Translit(QString &text);

// The same, returning the rewritten copy.
QString transliterated(const QString &text);

} // namespace quorbind
