#pragma once

#include <QScrollBar>

#include <optional>

namespace quorbind {

// The sensitivity scroll bar, in tenths from 0 to 300. It remembers whether the player has
// ever set it: until then it holds no value, and "Create" writes no sensitivity line, so the
// game keeps the player's own. It takes the focus with Tab and moves with the arrow keys.
class SensitivityBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit SensitivityBar(QWidget *parent);

    // The tenths, or nothing while the bar has never been moved.
    std::optional<int> tenths() const;
    bool isSet() const { return m_set; }
    // Sets the tenths, or puts the bar back to "never moved" with nothing.
    void setTenths(std::optional<int> tenths);

  Q_SIGNALS:
    // The bar was moved, or set for the first time.
    void shownValueChanged();

  private:
    void markSet();
    bool m_set = false;
};

} // namespace quorbind
