#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

class QTranslator;

namespace quorbind {

// A language the window can speak: its code ("en", "ru"), its name in itself, and its
// translation, compiled from translations/quorbind_<code>.ts into the program's resources.
class Language {
  public:
    Language(QStringView code, QStringView name)
        : m_code(code.toString()), m_name(name.toString()) {}

    // The languages the program comes with, in the order the Language button goes through
    // them; the first is English, which the window speaks at start.
    static QList<Language> builtIn();
    static Language english() { return builtIn().constFirst(); }

    const QString &code() const { return m_code; }
    const QString &name() const { return m_name; }
    // The program's translation into this language, from the resources.
    QString translationFile() const;
    // Qt's own translation (its dialogs and standard buttons), where the system has it.
    QString qtTranslationName() const;

    bool operator==(const Language &other) const { return m_code == other.m_code; }

  private:
    QString m_code;
    QString m_name;
};

// A text as the source says it and as each built-in language translates it, without
// installing any translation: for a control that keeps room for the widest.
QStringList inEveryLanguage(const char *context, const char *source);

// A language's translations installed into the application while the object lives: the
// program's own (every caption and sentence goes through QCoreApplication::translate) and
// Qt's, where the system has it. Without one, the program shows its source texts.
class Translation {
  public:
    explicit Translation(const Language &language);
    ~Translation();
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

  private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

// The language the window speaks. It starts in English with no translation installed: the
// window then shows its source texts, the captions as it is first laid out. Switching installs
// the chosen language's translation; English then shows the English captions, which differ from
// the first ones in a few controls. Whatever shows words follows `changed`.
class WindowLanguage : public QObject {
    Q_OBJECT
  public:
    explicit WindowLanguage(QObject *parent = nullptr);
    ~WindowLanguage() override;

    const Language &current() const { return m_current; }
    // The languages to switch between, in the order the Language button goes.
    const QList<Language> &languages() const { return m_languages; }
    std::optional<Language> find(QStringView code) const;
    // One more language, after the built-in ones; its translation must be in the resources.
    void addLanguage(const Language &language);

    // Speaks that language from now on; nothing changes when it is the one spoken already.
    void set(const Language &language);
    // The Language button: the next language of the list, after the last the first.
    void switchToNext();

    // A caption as the current language words it in a sentence. At start, while the window
    // shows its source captions, sentences still speak English: the English translation's.
    QString sentenceCaption(const char *context, const char *source,
                            const char *disambiguation = nullptr) const;

  Q_SIGNALS:
    void changed(const Language &language);

  private:
    QList<Language> m_languages;
    Language m_current;
    std::unique_ptr<Translation> m_translation;
    mutable std::unique_ptr<QTranslator> m_english; // read when a sentence first needs it
};

} // namespace quorbind
