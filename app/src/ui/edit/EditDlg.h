// The frame the edit tool panels share: title row with close button, a
// message page shown while no model is picked, the subclass's content page
// and one default action button at the foot.
#pragma once

#include "base/TextId.h"
#include "ui/widgets/OverlayDlg.h"

class ImgPushBtn;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QStackedLayout;

class EditDlg : public OverlayDlg {
    Q_OBJECT
public:
    explicit EditDlg(TextId defBtnText);

    void setConcentLayout(QLayout* layout);  // name kept as the interface gives it
    void setContentVisible(bool visible);
    void setTitle(const QString& title);
    bool isContentVisible() const;
    QPushButton* defBtn() const { return m_defBtn; }

    // A row whose label keeps its width but is invisible, so the check box
    // lines up with the spin boxes of the rows above.
    static QHBoxLayout* createSpacerLblChkLayout(QCheckBox* check, QLabel* label);

signals:
    void defBtnClicked();

public slots:
    void onFontSizeChanged(int size, const int* pixels);

protected:
    void translate();
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_title;
    ImgPushBtn* m_closeBtn;
    QWidget* m_msgPage;
    QLabel* m_msgLbl;
    QWidget* m_contentPage;
    QStackedLayout* m_stack;
    QPushButton* m_defBtn;
    TextId m_defBtnText;
    int m_lineHeight = 0;
};
