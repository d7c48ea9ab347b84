/*
 * Builds a column of picture buttons from a table of definitions and passes the mode of the button
 * that becomes checked to the sink the derived panel supplied. m_defs, m_btns and m_captions run
 * in parallel: index i means the same entry in all three, and the later methods rely on that.
 */
#include "ui/overlay/ModeToolMenu.h"

#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgRdoBtn.h"
#include "ui/widgets/WgtUtils.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

ModeToolMenu::ModeToolMenu(std::vector<Button> buttons, bool wrapCaptions, bool wideFirst, ModeSink sink)
    : QWidget(nullptr), m_defs(std::move(buttons)), m_wideFirst(wideFirst), m_sink(std::move(sink))
{
    initAppResources();
    for (const Button& b : m_defs) {
        auto* btn = new ImgRdoBtn(48, 48, picturePath(b.picture), picturePath(b.picture, PicPress),
                                  picturePath(b.picture, PicHover), picturePath(b.picture, PicDisable));
        btn->setParent(this);
        btn->setShortcut(b.shortcut);
        m_btns.push_back(btn);
        auto* caption = new QLabel(this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(wrapCaptions);
        if (!wrapCaptions)
            WgtUtils::fitCaption(caption, 60);
        m_captions.push_back(caption);
    }
    // Needs at least one definition, since front() of an empty vector is undefined. The button is
    // checked before toggled is connected, so building a panel sends no mode to the sink.
    m_btns.front()->setChecked(true);
    translate();

    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    for (size_t i = 0; i < m_btns.size(); ++i) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(8);
        cell->addWidget(m_btns[i], 0, Qt::AlignHCenter);
        cell->addWidget(m_captions[i], 0, Qt::AlignHCenter);
        column->addLayout(cell);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    row->addStretch();

    for (ImgRdoBtn* btn : m_btns)
        connect(btn, &ImgRdoBtn::toggled, this, &ModeToolMenu::onBtnToggled);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
}

void ModeToolMenu::translate()
{
    for (size_t i = 0; i < m_defs.size(); ++i) {
        m_captions[i]->setText(TextMgr::text(m_defs[i].caption));
        // Fitted again because the new text can need a different width.
        WgtUtils::fitCaption(m_captions[i]);
        if (m_defs[i].hasTooltip)
            m_btns[i]->setToolTip(TextMgr::text(m_defs[i].tooltip));
    }
}

void ModeToolMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void ModeToolMenu::onBtnToggled(bool checked)
{
    // A new choice also toggles the old button off; ignoring that signal leaves one sink call for
    // each change.
    if (!checked)
        return;
    for (size_t i = 0; i < m_btns.size(); ++i)
        if (sender() == m_btns[i])
            m_sink(m_defs[i].mode, this);
}

void ModeToolMenu::onFontSizeChanged(int fontSize)
{
    const int side = fontSize == 0 ? 48 : fontSize == 1 ? 72 : 96;
    const int caption = fontSize == 0 ? 60 : fontSize == 1 ? 90 : 120;
    for (size_t i = 0; i < m_btns.size(); ++i) {
        m_btns[i]->setFixedSize(side, side);
        // The product comes first because this is integer arithmetic: 90 * 11 / 10 gives 99, while
        // 11 / 10 alone would be 1.
        WgtUtils::fitCaption(m_captions[i], i == 0 && m_wideFirst ? caption * 11 / 10 : caption);
    }
}
