#pragma once

#include "console/running/bindkind.h"

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace quorbind {

// What one key of the picture shows.
struct KeyFace {
    QString label; // what the key does, in a few characters
    ActionGroup kind = ActionGroup::Other;
    QString bindText; // the whole binding, shown when the pointer rests on the key
    bool boundTwice = false;
};

// A key's label as it fits the room under the key's caption: in the label's font, or a smaller
// one, on one line or two; cut short only when two lines of the smallest font cannot hold it.
struct FittedLabel {
    QFont font;
    QStringList lines;
};
FittedLabel fitKeyLabel(const QString &label, const QFont &font, const QSizeF &room);

// The keyboard and mouse drawn with each bound key's label and a colour for its kind, and a
// legend of the colours under them. Clicking a key reports it; resting the pointer on a key
// shows its binding. Without a mouse, the arrow keys move a marked focus from key to key, and
// Space or Enter reports the focused key as a click does.
class KeyboardPicture : public QWidget {
    Q_OBJECT
  public:
    explicit KeyboardPicture(QWidget *parent = nullptr);

    // Keyed by the console's name of the key as the engine writes it ("SPACE", "a").
    void setFaces(QHash<QString, KeyFace> faces);

    // Draws the picture into `size`, as on screen and for export.
    void paintPicture(QPainter &painter, const QSizeF &size) const;

    // Where a key is drawn in this widget (the first of two keys with one name), or an empty
    // rectangle; and which key is drawn at a point, or an empty string.
    QRect keyRect(const QString &key) const;
    QString keyAt(QPoint point) const;
    // The text shown when the pointer rests on the key.
    QString toolTipFor(const QString &key) const;
    // The label of a bound key as it is drawn into a picture of that size.
    FittedLabel labelFor(const QString &key, const QSizeF &size) const;
    // The key that Space or Enter presses, in the console's spelling.
    QString focusedKey() const;

    QSize sizeHint() const override;

  Q_SIGNALS:
    void keyClicked(const QString &key);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void moveFocus(Qt::Key direction);

    QHash<QString, KeyFace> m_faces;
    qsizetype m_focus = -1; // the focused key's place in the layout
};

} // namespace quorbind
