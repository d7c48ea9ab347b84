/*
 * Passes one button's ready state on to the others in the group through their readyed signals.
 */
#include "ui/widgets/ExpandBtnGrp.h"

#include "ui/widgets/ImgExpandBtn.h"

void ExpandBtnGrp::addButton(ImgExpandBtn* button) { addButton(button, -1); }

void ExpandBtnGrp::addButton(ImgExpandBtn* button, int id)
{
    button->setReadyed(button->isChecked());
    connect(button, &ImgExpandBtn::readyed, this, &ExpandBtnGrp::onReady);
    QButtonGroup::addButton(button, id);
}

void ExpandBtnGrp::removeButton(ImgExpandBtn* button)
{
    disconnect(button, nullptr, this, nullptr);
    QButtonGroup::removeButton(button);
}

void ExpandBtnGrp::onReady(bool ready)
{
    QObject* from = sender();
    // The sender already holds its own state. setReadyed() only stores the flag and emits nothing,
    // so the relay cannot loop.
    for (QAbstractButton* b : buttons())
        if (b != from)
            if (auto* e = qobject_cast<ImgExpandBtn*>(b))
                e->setReadyed(ready);
}
