#pragma once

#include "console/running/bindkind.h"

#include <QHash>
#include <QWidget>

namespace quorbind {

// What one key of the picture shows.
struct KeyFace {
    QString label; // what the key does, in a few characters
    ActionGroup kind = ActionGroup::Other;
    QString bindText; // the whole binding, shown when the pointer rests on the key
    bool boundTwice = false;
};

// The keyboard and mouse drawn with each bound key's label and a colour for its kind, and a
// legend of the colours under them. Clicking a key reports it; resting the pointer on a key
// shows its binding.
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

    QSize sizeHint() const override;

  Q_SIGNALS:
    void keyClicked(const QString &key);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

  private:
    QHash<QString, KeyFace> m_faces;
};

} // namespace quorbind
