/*
 * Builds a grid of six buttons wired directly to the view slots of GraphMgr, with the default
 * button leading to the home view; no state is kept besides the buttons.
 */
#include "ui/edit/ViewDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

ViewDlg::ViewDlg() : EditDlg(TxtReset)
{
    GraphMgr* g = GraphMgr::inst();
    // The order must match ids in translate, as the index alone ties a button to both its view and
    // its label.
    void (GraphMgr::*views[6])() = {&GraphMgr::setTopView,  &GraphMgr::setBottomView, &GraphMgr::setLeftView,
                                    &GraphMgr::setRightView, &GraphMgr::setFrontView,  &GraphMgr::setBackView};
    auto* grid = new QGridLayout();
    grid->setSpacing(8);
    for (int i = 0; i < 6; ++i) {
        m_btns[i] = new QPushButton();
        // Two buttons to a row: index 3, the right view, lands in row 1, column 1.
        grid->addWidget(m_btns[i], i / 2, i % 2);
        connect(m_btns[i], &QPushButton::clicked, g, views[i]);
    }
    auto* layout = new QVBoxLayout();
    layout->addLayout(grid);
    layout->addStretch();
    setConcentLayout(layout);
    connect(this, &EditDlg::defBtnClicked, g, &GraphMgr::setHomeView);
    translate();
    // The views do not depend on a pick, so the content is shown at once and stays.
    setContentVisible(true);
}

void ViewDlg::translate()
{
    setTitle(TextMgr::text(TxtSetView));
    const TextId ids[6] = {TxtTopView, TxtBottomView, TxtLeftView, TxtRightView, TxtFrontView, TxtBackView};
    for (int i = 0; i < 6; ++i)
        m_btns[i]->setText(TextMgr::text(ids[i]));
}

void ViewDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    EditDlg::changeEvent(event);
}
