#include "ui/language/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace quorbind {

QString shownCaption(const QString &caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void setCaption(QWidget *control, const QString &caption) {
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(shownCaption(caption));
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(caption);
}

} // namespace quorbind
