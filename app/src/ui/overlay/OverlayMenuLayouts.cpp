// The overlay menu's layout of each UI mode. The widgets stay children of the
// menu once a layout took them; switching modes only rebuilds the boxes.
#include "ui/overlay/OverlayMenu.h"

#include "ui/overlay/GinfoDlg.h"
#include "ui/overlay/GlayerWgt.h"
#include "ui/overlay/ModelSliderWgt.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/LHeightColorWgt.h"
#include "ui/widgets/LHeightEditWgt.h"
#include "ui/status/MStatusDlg.h"
#include "ui/status/StatusBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// A tool menu at the left, a third of the free height above it.
QBoxLayout* leftColumn(QWidget* menu)
{
    // The stretches of 1 and 2 share out the height the menu leaves over: with 300 pixels free,
    // 100 go above it and 200 below. The returned box has no parent yet, so the caller must add it
    // to another layout, which then owns it.
    auto* col = new QVBoxLayout();
    col->setSpacing(16);
    col->addStretch(1);
    col->addWidget(menu);
    col->addStretch(2);
    return col;
}

// Nested boxes and spacers go; the widgets stay the menu's children.
void emptyLayout(QLayout* layout)
{
    // takeAt(0) unhooks the first item and moves the rest up, so the loop ends when the layout is
    // empty. The layout passed in is itself kept, which lets m_layout be filled again.
    while (QLayoutItem* item = layout->takeAt(0)) {
        // A nested box is emptied before it is deleted. Deleting an item that stands for a widget
        // frees the item and not the widget, so the buttons survive for the next mode.
        if (QLayout* inner = item->layout())
            emptyLayout(inner);
        delete item;
    }
}

} // namespace

// Stacks the button over its caption in a new box that the caller must add to a layout. The
// widgets become children of the menu when the outermost box is added to m_layout. A widget can
// sit in one layout at a time, so shared ones such as m_backBtn need clearLayout to run before the
// next setup.
QBoxLayout* OverlayMenu::createBtnLblLayout(ImgPushBtn* button, QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout();
    layout->setSpacing(8);
    layout->addWidget(button, 0, Qt::AlignCenter);
    layout->addWidget(label);
    return layout;
}

// Makes the root box once; later mode changes empty and refill it. m_layout must be set before any
// of the mode setups runs, as they all add to it.
void OverlayMenu::setupLayout()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.995);
    m_layout = new QVBoxLayout(this);
    setupNormalLayout();
}

void OverlayMenu::clearLayout()
{
    emptyLayout(m_layout);
    // emptyLayout has just deleted both spacers, so the pointers would dangle. A setup that makes
    // no spacer of a kind leaves that pointer null.
    m_gcodeSpacer = nullptr;
    m_topSpacer = nullptr;
}

// Adds a gap as wide as the height slider is now. Between the row's two equal stretches it moves
// the buttons right by about half its width: a slider of 60 pixels shifts them by some 30. The row
// owns the spacer, and m_topSpacer is valid until the next clearLayout.
void OverlayMenu::setTopSpacer(QBoxLayout* row)
{
    m_topSpacer = new QSpacerItem(m_modelSliderWgt->width(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    row->addSpacerItem(m_topSpacer);
}

void OverlayMenu::setupNormalLayout()
{
    auto* top = new QHBoxLayout();
    top->setSpacing(4);
    top->addStretch();
    setTopSpacer(top);
    top->addLayout(createBtnLblLayout(m_loadBtn, m_loadLbl));
    top->addLayout(createBtnLblLayout(m_supportBtn, m_supportLbl));
    top->addLayout(createBtnLblLayout(m_printBtn, m_printLbl));
    top->addStretch();
    m_layout->addLayout(top);

    auto* middle = new QHBoxLayout();
    middle->addLayout(leftColumn(m_editMenu));
    middle->addStretch();
    auto* right = new QVBoxLayout();
    right->setSpacing(2);
    // Stretch 1 gives the slider the height that the status panel below it does not need. The
    // alignment is horizontal, so the slider still fills its cell from top to bottom.
    right->addWidget(m_modelSliderWgt, 1, Qt::AlignRight);
    right->addWidget(m_mstatusDlg, 0, Qt::AlignRight | Qt::AlignBottom);
    middle->addLayout(right);
    // Stretch 1 sends spare height to this row, which keeps the buttons at the top edge and the
    // status bar at the bottom.
    m_layout->addLayout(middle, 1);
    m_layout->addWidget(m_statusBar);
    m_modelSliderWgt->updateHeightRange();
}

void OverlayMenu::setupGcodeLayout()
{
    auto* row = new QHBoxLayout();
    row->addWidget(m_glayerWgt);
    // Pads the left side to the width of the right panel, so that the buttons between the two
    // stretches sit in the middle. With an info panel of 300 and a layer panel of 80 the spacer is
    // 220. If the layer panel is the wider one, qMax gives 0 instead of a negative width.
    m_gcodeSpacer = new QSpacerItem(qMax(0, m_ginfoDlg->width() - m_glayerWgt->width()), 0, kGcodeSpacerPolicy,
                                    QSizePolicy::Minimum);
    row->addSpacerItem(m_gcodeSpacer);
    row->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(4);
    buttons->addLayout(createBtnLblLayout(m_svgOptBtn, m_svgOptLbl));
    buttons->addLayout(createBtnLblLayout(m_sendBtn, m_sendLbl));
    buttons->addLayout(createBtnLblLayout(m_backBtn, m_backLbl));
    auto* middle = new QVBoxLayout();
    middle->addLayout(buttons);
    middle->addStretch();
    row->addLayout(middle);
    row->addStretch();
    auto* right = new QVBoxLayout();
    right->addWidget(m_ginfoDlg);
    right->addStretch();
    right->addWidget(m_mstatusDlg, 0, Qt::AlignRight);
    row->addLayout(right);
    m_layout->addLayout(row, 1);
    m_layout->addWidget(m_statusBar);
}

void OverlayMenu::setupSupportLayout()
{
    auto* top = new QHBoxLayout();
    top->setSpacing(4);
    top->addStretch();
    setTopSpacer(top);
    top->addLayout(createBtnLblLayout(m_supportOptBtn, m_supportOptLbl));
    top->addLayout(createBtnLblLayout(m_autoSupportBtn, m_autoSupportLbl));
    top->addLayout(createBtnLblLayout(m_clearSupportBtn, m_clearSupportLbl));
    top->addLayout(createBtnLblLayout(m_backBtn, m_backLbl));
    top->addStretch();
    m_layout->addLayout(top);

    auto* middle = new QHBoxLayout();
    middle->addLayout(leftColumn(m_supportMenu));
    middle->addStretch();
    // The slider has the right side to itself here, so it takes the full height of the row without
    // a stretch.
    middle->addWidget(m_modelSliderWgt, 0, Qt::AlignRight);
    m_layout->addLayout(middle, 1);
    m_layout->addWidget(m_statusBar);
}

void OverlayMenu::setupMakeHoleLayout()
{
    auto* top = new QHBoxLayout();
    top->setSpacing(4);
    top->addStretch();
    setTopSpacer(top);
    top->addLayout(createBtnLblLayout(m_holeOptBtn, m_holeOptLbl));
    top->addLayout(createBtnLblLayout(m_splitHoleBtn, m_splitHoleLbl));
    top->addLayout(createBtnLblLayout(m_clearHoleBtn, m_clearHoleLbl));
    top->addLayout(createBtnLblLayout(m_backBtn, m_backLbl));
    top->addStretch();
    m_layout->addLayout(top);

    auto* middle = new QHBoxLayout();
    middle->addLayout(leftColumn(m_holeMenu));
    middle->addStretch();
    middle->addWidget(m_modelSliderWgt, 0, Qt::AlignRight);
    m_layout->addLayout(middle, 1);
    m_layout->addWidget(m_statusBar);
}

void OverlayMenu::setupMultiStackLayout()
{
    auto* top = new QHBoxLayout();
    top->setSpacing(4);
    // No top spacer in this mode, as there is no height slider at the right; m_topSpacer stays
    // null.
    top->addStretch();
    top->addLayout(createBtnLblLayout(m_layerOpBtn, m_layerOpLbl));
    top->addLayout(createBtnLblLayout(m_bracketOptBtn, m_bracketOptLbl));
    top->addLayout(createBtnLblLayout(m_clearPostBtn, m_clearPostLbl));
    top->addLayout(createBtnLblLayout(m_backBtn, m_backLbl));
    top->addStretch();
    m_layout->addLayout(top);

    auto* middle = new QHBoxLayout();
    middle->addLayout(leftColumn(m_stackMenu));
    middle->addStretch();
    auto* right = new QVBoxLayout();
    // The stretch above pushes the status panel down to the status bar.
    right->addStretch();
    right->addWidget(m_mstatusDlg);
    middle->addLayout(right);
    m_layout->addLayout(middle, 1);
    m_layout->addWidget(m_statusBar);
}

void OverlayMenu::setupLHeightLayout()
{
    auto* row = new QHBoxLayout();
    row->addWidget(m_lheightColorWgt, 0, Qt::AlignTop);
    row->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(4);
    buttons->addStretch();
    buttons->addLayout(createBtnLblLayout(m_addDelBtn, m_addDelLbl));
    buttons->addLayout(createBtnLblLayout(m_doneBtn, m_doneLbl));
    buttons->addStretch();
    auto* middle = new QVBoxLayout();
    middle->addLayout(buttons);
    middle->addStretch();
    // The stretches on both sides of this column keep the buttons between the two panels, centred
    // in the room those leave.
    row->addLayout(middle);
    row->addStretch();
    row->addWidget(m_lheightEditWgt);
    m_layout->addLayout(row, 1);
    m_layout->addWidget(m_statusBar);
}
