#pragma once

namespace quorbind {

class MainWindow;

// One control whose caption the Language button writes, with its two texts in caption
// notation ("&&" shows one ampersand).
struct LanguageCaption {
    const char16_t *objectName;
    const char16_t *english;
    const char16_t *russian;
};

// The captions the Language button writes, in the order it writes them. The first
// NamesModeStep entries go before the cycle tab is put back into names mode, the rest after.
inline constexpr int LanguageCaptionCount = 125;
inline constexpr int NamesModeStep = 108;
extern const LanguageCaption LanguageCaptions[LanguageCaptionCount];

// bbLangClick: switches the window to the other language. Writes every caption of the table,
// whatever the controls show, and selects names mode on the cycle tab; no value, selection
// or text area changes.
void switchLanguage(MainWindow &form);

} // namespace quorbind
