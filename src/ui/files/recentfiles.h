#pragma once

#include <QString>
#include <QStringList>

namespace quorbind {

// The list behind File → Recent: the last files opened or saved, most recent first, each once.
// Paths are kept absolute and clean, so one file reached two ways is one entry; on Windows,
// where file names ignore case, so does the comparison.
class RecentFiles {
  public:
    static constexpr qsizetype MaxCount = 8;

    // Starts from a list read back from the settings: empty entries and repeats are dropped
    // and the list is cut to MaxCount, keeping the order.
    explicit RecentFiles(const QStringList &paths = {});

    const QStringList &paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }

    // The file goes to the top; if it was in the list already it moves there, and the oldest
    // entry drops off the end when the list would grow past MaxCount.
    void add(const QString &path);
    // Takes the file out of the list; false if it was not in it.
    bool remove(const QString &path);
    // Takes out every file that no longer exists and returns those paths, in list order.
    QStringList removeMissing();

  private:
    qsizetype indexOf(const QString &path) const;

    QStringList m_paths;
};

} // namespace quorbind
