// The family of the mode tool panels: a column of picture radio buttons with
// captions that chooses the sub-mode of an editing mode in UiStateMgr. The
// panels do not follow UiStateMgr's mode signals; only the user's clicks and
// shortcuts move the checked button.
#pragma once

#include "base/Pictures.h"
#include "base/TextId.h"

#include <QKeySequence>
#include <QWidget>

#include <functional>
#include <vector>

class ImgRdoBtn;
class QLabel;

class ModeToolMenu : public QWidget {
    Q_OBJECT
public:
    struct Button {
        Pic picture; // its Press form is the checked one; a Disable form where the table has one
        QKeySequence shortcut;
        TextId caption;
        TextId tooltip;
        bool hasTooltip;
        int mode;
    };
    // The UiStateMgr operation a checked button calls, with the mode and the
    // panel as the sender.
    using ModeSink = std::function<void(int mode, QObject* source)>;

    const std::vector<ImgRdoBtn*>& buttons() const { return m_btns; }
    const std::vector<QLabel*>& captions() const { return m_captions; }

public slots:
    void onBtnToggled(bool checked);
    void onFontSizeChanged(int fontSize);

protected:
    // wideFirst: the first caption is 1.1 times as wide as the others.
    ModeToolMenu(std::vector<Button> buttons, bool wrapCaptions, bool wideFirst, ModeSink sink);
    void changeEvent(QEvent* event) override;

private:
    void translate();

    std::vector<Button> m_defs;
    std::vector<ImgRdoBtn*> m_btns;
    std::vector<QLabel*> m_captions;
    bool m_wideFirst;
    ModeSink m_sink;
};
