#pragma once

#include <QWidget>

namespace quorbind {

class FormControls;

// A tab whose controls are created on demand, so that the window can show itself before it
// builds the tabs that are not in front. The pickers and boxes that "Create" reads are
// registered in the window's FormControls as they are made.
class DeferredTab : public QWidget {
    Q_OBJECT
  public:
    DeferredTab(const QString &objectName, FormControls &controls, QWidget *parent);

    // Creates the controls the first time; later calls do nothing.
    void ensureBuilt();

  protected:
    virtual void build() = 0;
    FormControls &controls() { return m_controls; }

  private:
    FormControls &m_controls;
    bool m_built = false;
};

} // namespace quorbind
