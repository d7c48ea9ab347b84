/*
 * Runs a small tool window that adds a bracket layer, or removes or duplicates the last one,
 * through the GraphMgr singleton. The dialog keeps no layer state of its own: a click calls
 * GraphMgr, and GraphMgr's signals lead back to onUpdateBtnState, which decides what can be
 * pressed. Font size and language changes reapply the width and the texts.
 */
#include "ui/overlay/StackLayerDlg.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/overlay/BracketOptDlg.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/widgets/WgtUtils.h"

#include "graph/ScaffoldParam.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

#include <algorithm>

StackLayerDlg::StackLayerDlg()
    : QDialog(MainWndPtr::s_ptr, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_addBtn(new QPushButton),
      m_deleteBtn(new QPushButton),
      m_copyBtn(new QPushButton)
{
    translate();
    QBoxLayout* box = WgtUtils::makeFrame(this, QBoxLayout::TopToBottom);
    auto* row = new QGridLayout;
    row->addWidget(m_addBtn, 0, 0);
    row->addWidget(m_deleteBtn, 0, 1);
    box->addLayout(row);
    box->addWidget(m_copyBtn);

    GraphMgr* graph = GraphMgr::inst();
    connect(m_addBtn, &QPushButton::clicked, this, &StackLayerDlg::onAddLayer);
    // The count is read at the click, not when connecting, so the index is that of the last layer
    // at that moment: with 3 layers it is 2.
    connect(m_deleteBtn, &QPushButton::clicked, this,
            [] { GraphMgr::inst()->removeBracketLayer(GraphMgr::inst()->getBracketLayerCount() - 1); });
    connect(m_copyBtn, &QPushButton::clicked, this,
            [] { GraphMgr::inst()->duplicateBracketLayer(GraphMgr::inst()->getBracketLayerCount() - 1); });
    connect(graph, &GraphMgr::bracketChanged, this, &StackLayerDlg::onUpdateBtnState);
    connect(graph, &GraphMgr::modelCntChanged, this, &StackLayerDlg::onUpdateBtnState);
    connect(graph, &GraphMgr::undoRedoEdit, this, &StackLayerDlg::onUpdateBtnState);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
}

void StackLayerDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtLayerOperators));
    m_addBtn->setText(TextMgr::text(TxtAddNewLayer));
    m_deleteBtn->setText(TextMgr::text(TxtDeleteCurrentLayer));
    m_copyBtn->setText(TextMgr::text(TxtCopyCurrentLayer));
}

void StackLayerDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

void StackLayerDlg::onFontSizeChanged(int fontSize)
{
    setMinimumWidth(fontSize == 0 ? 300 : fontSize == 1 ? 450 : 600);
}

void StackLayerDlg::onAddLayer()
{
    GraphMgr::inst()->addBracketLayer(BracketOptDlg::plateParam());
}

void StackLayerDlg::onUpdateBtnState()
{
    GraphMgr* graph = GraphMgr::inst();
    const bool add = graph->getModelCnt() > 0 && graph->isCurrentScaffoldReady();
    m_addBtn->setEnabled(add);
    m_copyBtn->setEnabled(add);
    // The only remaining layer cannot be removed from here.
    m_deleteBtn->setEnabled(graph->getBracketLayerCount() != 1);
}

void StackLayerDlg::showEvent(QShowEvent* event)
{
    // Only the first show places the window, so later ones leave it where the user moved it.
    if (m_firstShow && MainWndPtr::s_ptr) {
        // Clamped because the size indexes the two three-element tables below.
        const int size = std::clamp(ConfigMgr::inst()->fontSize, 0, 2);
        const int d[] = {-40, -60, -80};
        const int e[] = {64, 96, 128};
        QWidget* main = MainWndPtr::s_ptr;
        // Right-aligned to this point: at size 0 a main window 1920 wide gives local x 1919 - 40 =
        // 1879, and a dialog 300 wide then starts 300 pixels further left.
        const QPoint p = main->mapToGlobal(QPoint(main->width() - 1 + d[size], e[size]));
        move(p.x() - width(), p.y());
    }
    m_firstShow = false;
    QDialog::showEvent(event);
}
