// The step guide over the 3D view: a stack with an empty page 0 (the guide
// closed) and three guide pages. For now the pages are plain.
#pragma once

#include <QStackedWidget>

class OverlayMenu;
class QMenuBar;

class WizardMenu : public QStackedWidget {
    Q_OBJECT
public:
    WizardMenu(QMenuBar* menuBar, OverlayMenu* overlay);

public slots:
    // 0 hides the guide, any other page shows it; the visibility changes
    // from the event loop, the page at once.
    void setCurrentIndex(int index);

private:
    QMenuBar* m_menuBar;
    OverlayMenu* m_overlay;
};
