// The column of model edit tools at the left of the 3D view (View, Move,
// Rotate, Scale, Cut) and their panels: checking a button selects the model
// edit mode, clicking the checked one opens its panel level with it.
#pragma once

#include <QRect>
#include <QWidget>

class EditDlg;
class ExpandBtnGrp;
class ImgExpandBtn;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

class EditMenu : public QWidget {
    Q_OBJECT
public:
    enum Tool { ToolView = 0, ToolMove, ToolRotate, ToolScale, ToolCut, ToolCount };

    explicit EditMenu(QWidget* parent = nullptr);

    QRect getBtnsRect() const;
    void clearDlgLayout();

    ImgExpandBtn* btn(Tool tool) const { return m_btns[tool]; }
    EditDlg* dlg(Tool tool) const { return m_dlgs[tool]; }

public slots:
    void onChangeMode(bool checked);
    void onDlgAccept();
    void onExpandView(bool expand);
    void onExpandMove(bool expand);
    void onExpandRotate(bool expand);
    void onExpandScale(bool expand);
    void onExpandCut(bool expand);
    void onFontSizeChanged(int size);
    void onModeBeChanged(int mode, QObject* source);
    void onUiModeChanged(int mode, int lastMode);
    void updateEditEnableState();

protected:
    void changeEvent(QEvent* event) override;

private:
    QVBoxLayout* createBtnLblLayout(ImgExpandBtn* btn, QLabel* label, QSpacerItem* spacer);
    void setupLayout();
    void connectEvent();
    void translate();
    void expand(Tool tool, bool on);
    int checkedMode() const;

    QVBoxLayout* m_btnColumn;
    ImgExpandBtn* m_btns[ToolCount];
    QLabel* m_lbls[ToolCount];
    QSpacerItem* m_spacers[ToolCount];
    ExpandBtnGrp* m_group;
    EditDlg* m_dlgs[ToolCount] = {};  // a tool without its panel yet stays null
    QVBoxLayout* m_dlgArea;
};
