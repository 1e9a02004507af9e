#include "ui/tabs/deferredtab.h"

namespace quorbind {

DeferredTab::DeferredTab(const QString &objectName, FormControls &controls, QWidget *parent)
    : QWidget(parent), m_controls(controls) {
    setObjectName(objectName);
}

void DeferredTab::ensureBuilt() {
    if (m_built)
        return;
    m_built = true;
    build();
}

} // namespace quorbind
