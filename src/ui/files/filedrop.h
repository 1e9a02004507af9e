#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

namespace quorbind {

// A file dragged from a file manager and dropped on a watched widget is opened. Only drags
// that carry a local file are taken; text dragged into a text area stays the area's.
class FileDrop : public QObject {
    Q_OBJECT
  public:
    using Opener = std::function<void(const QString &path)>;

    FileDrop(Opener open, QObject *parent);

    // Lets drops onto the widget through to this object.
    void watch(QWidget *widget);

    // The first local file the drag carries, or empty.
    static QString droppedFile(const QMimeData *data);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    Opener m_open;
};

} // namespace quorbind
