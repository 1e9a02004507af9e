#pragma once

#include <QComboBox>
#include <QPointer>

class QLabel;

namespace quorbind {

// A drop-down over a fixed list whose edit field also takes typed text. Typing completes to
// the first entry, in list order, that begins with the text typed so far (letter case
// ignored) and selects that entry; text that begins no entry is typed as it stands and leaves
// no entry selected. When the picker is left or Enter is pressed, text equal to an entry
// (letter case ignored) selects that entry; text that names no entry is shown as invalid (a red
// frame and a tooltip) until it is fixed or cleared, and the commands refuse to run on it.
// Pickers made with key capture offer "Press a key" (context menu, Ctrl+K): the next key,
// mouse button or wheel turn sets the picker.
// Pickers over the same list share its entries: they are fixed and must not be changed.
class KeyPicker : public QComboBox {
    Q_OBJECT
  public:
    KeyPicker(const QString &objectName, const QStringList &entries, QWidget *parent);

    // The text of the selected entry, or of the entry the text equals (letter case ignored);
    // empty when there is neither.
    QString keyValue() const;
    // Selects the entry the game takes the key name for, by the engine's rule for key names
    // (Key_StringToKeynum in Quake's keys.c, which the later engine keeps): a name of one
    // character is that character exactly, so "a" and "A" are different keys; a longer name
    // matches without regard to case, the engine's other spellings included ("space" is SPACE,
    // "SEMICOLON" is ";"). A picker that holds that key already is left as it is. An empty
    // name, or one that names no entry, leaves no entry selected; text typed without selecting
    // an entry stays in view, as deselect() leaves it. Returns whether the picker holds the
    // key now (for an empty name: true).
    bool setKeyValue(const QString &name);
    // Text is shown that names no entry: no command may take the picker as empty.
    bool holdsUnknownText() const;
    // What a message calls the picker: its row's caption as shown, else its object name.
    QString shownName() const;
    void setCaptionLabels(QLabel *label, QLabel *label2 = nullptr);
    QLabel *captionLabel() const;

    // Offers "Press a key" over the console's key names.
    void enableKeyCapture();
    bool isCapturing() const { return m_capturing; }
    // The next key, mouse button or wheel turn anywhere in the program sets the picker; Esc
    // gives up and leaves the picker as it was.
    void startKeyCapture();
    // Words the tooltip of invalid text again after a change of language; the capture's texts
    // are worded when shown.
    void retranslate();
    // Drops the selection; the edit field empties with it. Text typed without selecting an
    // entry is left in view, since it was never a value.
    void deselect();

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void selectTypedEntry();
    void showValidity();
    void showContextMenu(const QPoint &at);
    void finishCapture(const QString &keyName);
    int entryEqualTo(const QString &text) const;
    int entryForKey(const QString &name) const;
    void completeTyping(const QString &typed);
    int firstEntryStartingWith(const QString &prefix) const;
    enum class Hint { Preferred, Minimum };
    QSize measured(Hint hint) const;

    bool m_erasing = false;
    bool m_capturesKeys = false;
    bool m_capturing = false;
    int m_indexBeforeCapture = -1;
    QString m_textBeforeCapture;
    QPointer<QLabel> m_captions[2];
};

// Words every picker below root again after a change of language.
void retranslatePickers(QWidget *root);

} // namespace quorbind
