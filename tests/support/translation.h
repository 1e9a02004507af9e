#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace quorbind::testing {

// The program's translation into a language (":/translations/quorbind_<code>.qm"), installed
// while the object lives, as the window installs it when the player switches language.
class InstalledTranslation {
  public:
    explicit InstalledTranslation(const QString &code) {
        if (!m_translator.load(QStringLiteral(":/translations/quorbind_") + code +
                               QStringLiteral(".qm")) ||
            !QCoreApplication::installTranslator(&m_translator))
            qFatal("cannot install the translation %s", qPrintable(code));
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledTranslation(const InstalledTranslation &) = delete;
    InstalledTranslation &operator=(const InstalledTranslation &) = delete;

  private:
    QTranslator m_translator;
};

} // namespace quorbind::testing
