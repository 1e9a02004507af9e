#pragma once

#include <QColor>
#include <QStringView>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quorbind {

// Controls made with their object name, which tests and tools find them by, and with their
// caption as first shown, in caption notation.

QLabel *makeLabel(QWidget *parent, QStringView name, QStringView caption);
// A tab's or a panel's heading: script face, coloured.
QLabel *makeHeading(QWidget *parent, QStringView name, QStringView caption, const QColor &colour,
                    int pointSize = 14);
QGroupBox *makeGroupBox(QWidget *parent, QStringView name, QStringView caption);
QCheckBox *makeCheckBox(QWidget *parent, QStringView name, QStringView caption);
QLineEdit *makeEdit(QWidget *parent, QStringView name);
// A fixed picture from the program's resources, shown at its own size.
QLabel *makePicture(QWidget *parent, QStringView name, QStringView resource);

} // namespace quorbind
