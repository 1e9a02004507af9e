#pragma once

#include <QList>
#include <QObject>

class QLabel;

namespace quorbind {

class KeyPicker;

// Marks, as the player picks, every action picker whose key another action picker holds too:
// the game keeps one command per key, so the later bind would win. A marked picker's field is
// tinted and its tooltip names the other actions on that key.
class SharedKeyMarks : public QObject {
    Q_OBJECT
  public:
    struct Row {
        KeyPicker *picker;
        QLabel *label; // the action's caption beside the picker, in the window's language
    };
    SharedKeyMarks(QList<Row> rows, QObject *parent);

    // Marks the pickers again; after a change of language, for the captions in the tooltips.
    void update();

  private:
    QList<Row> m_rows;
};

} // namespace quorbind
