/*
 * Factory functions that create a control as a child of the given parent and give it its object
 * name. For captioned kinds they also hand the first caption to setCaption, then return the
 * control for the caller's layout.
 */
#include "ui/widgets/namedwidgets.h"

#include "ui/language/captions.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/pictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace quorbind {

QLabel *makeLabel(QWidget *parent, QStringView name, QStringView caption) {
    auto *label = new QLabel(parent);
    label->setObjectName(name.toString());
    setCaption(label, caption.toString());
    return label;
}

QLabel *makeHeading(QWidget *parent, QStringView name, QStringView caption, const QColor &colour,
                    int pointSize) {
    QLabel *label = makeLabel(parent, name, caption);
    label->setFont(scriptFont(pointSize, true, true));
    // The palette is copied, changed in WindowText alone and set back, so the other roles keep the
    // label's values.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QGroupBox *makeGroupBox(QWidget *parent, QStringView name, QStringView caption) {
    auto *box = new QGroupBox(parent);
    box->setObjectName(name.toString());
    setCaption(box, caption.toString());
    return box;
}

QCheckBox *makeCheckBox(QWidget *parent, QStringView name, QStringView caption) {
    auto *box = new QCheckBox(parent);
    box->setObjectName(name.toString());
    setCaption(box, caption.toString());
    return box;
}

QLineEdit *makeEdit(QWidget *parent, QStringView name) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name.toString());
    return edit;
}

// setFixedSize keeps layouts from stretching or shrinking the picture; a null pixmap leaves the
// label 0 by 0.
QLabel *makePicture(QWidget *parent, QStringView name, QStringView resource) {
    auto *label = new QLabel(parent);
    label->setObjectName(name.toString());
    const QPixmap pixmap = picture(resource);
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    return label;
}

} // namespace quorbind
