#pragma once

#include <QToolButton>

namespace quorbind {

// A flat button that opens its menu at once and draws the menu's arrow beside its text, not
// over it. The style draws the arrow of such a button in its lower right corner over the text;
// a style sheet could make room, but a style sheet costs more at start than the whole button.
class MenuButton : public QToolButton {
    Q_OBJECT
  public:
    explicit MenuButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int arrowRoom() const;
};

} // namespace quorbind
