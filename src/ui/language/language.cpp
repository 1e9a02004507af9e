#include "ui/language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

struct LanguageRow {
    QStringView code;
    QStringView name; // in the language itself
};

// Every language the program speaks. A new one is a row here and its translations/*.ts file.
constexpr LanguageRow Languages[] = {
    {u"en", u"English"},
    {u"ru", u"Русский"},
};

} // namespace

QList<Language> Language::builtIn() {
    QList<Language> languages;
    for (const LanguageRow &row : Languages)
        languages << Language(row.code, row.name);
    return languages;
}

QString Language::translationFile() const {
    return u":/translations/quorbind_"_s + m_code + u".qm"_s;
}

QString Language::qtTranslationName() const {
    return u"qtbase_"_s + m_code;
}

QStringList inEveryLanguage(const char *context, const char *source) {
    QStringList texts = {QString::fromUtf8(source)};
    for (const Language &language : Language::builtIn()) {
        QTranslator translator;
        if (translator.load(language.translationFile())) {
            if (const QString text = translator.translate(context, source); !text.isEmpty())
                texts << text;
        }
    }
    return texts;
}

Translation::Translation(const Language &language)
    : m_program(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>()) {
    if (m_program->load(language.translationFile()))
        QCoreApplication::installTranslator(m_program.get());
    if (m_qt->load(language.qtTranslationName(),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
}

Translation::~Translation() {
    QCoreApplication::removeTranslator(m_qt.get());
    QCoreApplication::removeTranslator(m_program.get());
}

WindowLanguage::WindowLanguage(QObject *parent)
    : QObject(parent), m_languages(Language::builtIn()), m_current(m_languages.constFirst()) {}

WindowLanguage::~WindowLanguage() = default;

std::optional<Language> WindowLanguage::find(QStringView code) const {
    for (const Language &language : m_languages) {
        if (language.code() == code)
            return language;
    }
    return std::nullopt;
}

void WindowLanguage::addLanguage(const Language &language) {
    if (!find(language.code()))
        m_languages << language;
}

void WindowLanguage::set(const Language &language) {
    if (language == m_current)
        return;
    m_current = language;
    // The old translation goes before the new one comes: only one language is installed.
    m_translation.reset();
    m_translation = std::make_unique<Translation>(language);
    Q_EMIT changed(m_current);
}

void WindowLanguage::switchToNext() {
    const qsizetype at = m_languages.indexOf(m_current);
    set(m_languages.at((at + 1) % m_languages.size()));
}

QString WindowLanguage::sentenceCaption(const char *context, const char *source,
                                        const char *disambiguation) const {
    if (m_translation)
        return QCoreApplication::translate(context, source, disambiguation);
    if (!m_english) {
        m_english = std::make_unique<QTranslator>();
        (void)m_english->load(Language::english().translationFile());
    }
    const QString english = m_english->translate(context, source, disambiguation);
    return english.isEmpty() ? QString::fromUtf8(source) : english;
}

} // namespace quorbind
