/*
 * Opens files dropped onto watched widgets. watch() turns on drops and sends the widget's events
 * through eventFilter. eventFilter accepts drags that carry a local file, and on the drop it hands
 * the first such path to the opener once the event has returned. Drags without a local file go on
 * to the widget unchanged.
 */
#include "ui/files/filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace quorbind {

FileDrop::FileDrop(Opener open, QObject *parent) : QObject(parent), m_open(std::move(open)) {}

void FileDrop::watch(QWidget *widget) {
    // Without accepting drops, the widget gets no drag events for the filter to see.
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

QString FileDrop::droppedFile(const QMimeData *data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Breaking out lets a drag with no local file, such as text, reach the widget through the
        // base filter.
        if (droppedFile(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        // The questions that opening may ask are not asked while the drag's source waits
        // for the drop to end.
        QTimer::singleShot(0, this, [this, path] { m_open(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorbind
