// The step guide over the 3D view: a transparent page stack with an empty
// page 0 and three steps, each placed beside the controls it explains; the
// first two frame those controls.
#pragma once

#include <QRect>
#include <QStackedWidget>

class OverlayMenu;
class QMenuBar;
class QSpacerItem;
class WizardWgt;

class WizardMenu : public QStackedWidget {
    Q_OBJECT
public:
    // Steps 1 and 2 frame the overlay menu's left and top buttons.
    WizardMenu(QMenuBar* menuBar, OverlayMenu* overlay);

    // The frame of a page around the given button rectangles (null: none).
    static QRect frameRect(int page, int fontSize, const QRect& leftBtns, const QRect& topBtns);

public slots:
    void setCurrentIndex(int index);
    void onFontSizeChanged(int fontSize, const int* pixels);
    void onTexPosChanged();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void setupLayout();
    void connectEvent();

    QMenuBar* m_menuBar;  // kept, not used further
    OverlayMenu* m_overlay;  // not owned
    QWidget* m_pages[4];
    WizardWgt* m_steps[3];
    QSpacerItem* m_spacers[3];
    int m_fontSize = 0;
    static constexpr int kStep3BaseHeight = 64;
    static constexpr int kStep3BaseMargin = 9;
};
