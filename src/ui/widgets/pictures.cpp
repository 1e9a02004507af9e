#include "ui/widgets/pictures.h"

#include <QHash>
#include <QImage>

#include <future>
#include <system_error>
#include <utility>

namespace quorbind {

struct PictureReadAhead::State {
    std::future<QHash<QString, QImage>> pending;
    QHash<QString, QImage> images;
};

namespace {

// The read-ahead of this run; only the main thread touches it.
PictureReadAhead::State *current = nullptr;

} // namespace

PictureReadAhead::PictureReadAhead() : m_state(std::make_unique<State>()) {
    // Decoding a picture is safe off the main thread as an image; it becomes a pixmap there.
    // The pictures are those on screen at the first paint: the window's icon, the header's and
    // the Config tab's.
    try {
        m_state->pending = std::async(std::launch::async, [] {
            QHash<QString, QImage> images;
            for (const char16_t *name : {pictures::ProgramIcon, pictures::HeaderIcon,
                                         pictures::HeaderLogo, pictures::ConfigTab}) {
                const QString resource = QString::fromUtf16(name);
                QImage image(resource);
                // The form a pixmap keeps pictures with transparency in, made here and in
                // place, so that the main thread neither converts nor copies them.
                if (image.format() == QImage::Format_ARGB32)
                    image.convertTo(QImage::Format_ARGB32_Premultiplied);
                images.insert(resource, std::move(image));
            }
            return images;
        });
    } catch (const std::system_error &) {
        // No second thread to be had: each picture is decoded when it is asked for.
    }
    current = m_state.get();
}

PictureReadAhead::~PictureReadAhead() {
    current = nullptr;
    if (m_state->pending.valid())
        m_state->pending.wait();
}

QPixmap picture(QStringView resource) {
    const QString name = resource.toString();
    if (current) {
        if (current->pending.valid())
            current->images = current->pending.get();
        QImage image = current->images.take(name);
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    }
    return QPixmap(name);
}

} // namespace quorbind
