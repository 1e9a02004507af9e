#pragma once

#include <QComboBox>

namespace quorbind {

// A drop-down over a fixed list whose edit field also takes typed text. Typing completes to
// the first entry, in list order, that begins with the text typed so far (letter case
// ignored) and selects that entry; text that begins no entry is typed as it stands and leaves
// no entry selected. Only the selected entry counts as the picker's value.
// Pickers over the same list share its entries: they are fixed and must not be changed.
class KeyPicker : public QComboBox {
    Q_OBJECT
  public:
    KeyPicker(const QString &objectName, const QStringList &entries, QWidget *parent);

    // The text of the selected entry; empty when none is selected.
    QString keyValue() const;
    // Drops the selection; the edit field empties with it. Text typed without selecting an
    // entry is left in view, since it was never a value.
    void deselect();

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void completeTyping(const QString &typed);
    int firstEntryStartingWith(const QString &prefix) const;
    enum class Hint { Preferred, Minimum };
    QSize measured(Hint hint) const;

    bool m_erasing = false;
};

} // namespace quorbind
