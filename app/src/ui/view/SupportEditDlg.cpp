/*
 * Shows the parameters of the picked supports for editing and hands the result to GraphMgr on OK.
 * exec() fills the fields from the merged values; where the supports differ, a field shows the
 * profile's value and may carry a marker in its suffix. That suffix is the record of the state:
 * changing the value strips it, and onOk() sends -1 for a field that still has it. translate()
 * sets the labels and tool tips apart from the values, so it can run again when the language
 * changes.
 */
#include "ui/view/SupportEditDlg.h"

#include "base/ConfigMgr.h"
#include "base/CustomSupSlnMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Created without a parent; the layout that takes the field later gives it one. The range also
// limits setValue(): 2.5 put into a field with maximum 2 shows as 2.
QDoubleSpinBox* makeField(double min, double max, double step, int decimals)
{
    auto* f = new QDoubleSpinBox;
    f->setRange(min, max);
    f->setSingleStep(step);
    f->setDecimals(decimals);
    return f;
}

QString mark() { return TextMgr::text(TxtDifferentValues); }

bool isMarked(const QDoubleSpinBox* f) { return f->suffix().contains(mark(), Qt::CaseSensitive); }

// A merged value below 0 means the picked supports differ: the profile's
// value is shown, and the mark says so where asked.
void showMerged(QDoubleSpinBox* f, double merged, double profile, const QString& unit, bool marked)
{
    // The value goes in before the suffix: setValue() can emit valueChanged, and
    // onSpinValueChanged() would strip a mark that was already there. Zero counts as a real value,
    // which the base height needs, since its range starts at 0.
    f->setValue(merged >= 0 ? merged : profile);
    f->setSuffix(marked ? unit + mark() : unit);
}

// Answers in the sign convention of the merged values: a marked field that shows 0.50 is sent as
// -1, not as 0.5.
float sent(const QDoubleSpinBox* f) { return isMarked(f) ? -1.0f : static_cast<float>(f->value()); }

QFrame* line()
{
    auto* l = new QFrame;
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    return l;
}

} // namespace

SupportEditDlg::SupportEditDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_tabs(new QTabWidget),
      m_topLbl(new QLabel),
      m_middleLbl(new QLabel),
      m_bottomLbl(new QLabel),
      m_baseLbl(new QLabel),
      m_tipSizeLbl(new QLabel),
      m_tipSize(makeField(0.25, 2, 0.25, 2)),
      m_tipLenLbl(new QLabel),
      m_tipLen(makeField(0.5, 5, 0.1, 2)),
      m_postSizeLbl(new QLabel),
      m_postSize(makeField(0.25, 2, 0.25, 2)),
      m_bottomTipLbl(new QLabel),
      m_bottomTip(makeField(0.25, 2, 0.05, 2)),
      m_contactLbl(new QLabel),
      m_contact(makeField(1, 3, 1, 0)),
      m_baseSizeLbl(new QLabel),
      m_baseSize(makeField(0.25, 3, 0.25, 2)),
      m_baseHeightLbl(new QLabel),
      m_baseHeight(makeField(0, 5, 0.5, 1)),
      m_tipBall(new QCheckBox),
      m_tipBallSizeLbl(new QLabel),
      m_tipBallSize(makeField(0.25, 3, 0.25, 2))
{
    // OK hands the values to the picked supports and writes no settings, so the base dialog's save
    // button is not offered.
    m_saveCfgBtn->hide();
    // Needed to show the partial state, which exec() uses when the tip type is neither 1 nor 2.
    m_tipBall->setTristate(true);
    // Names for the tests and style sheets; they follow the record's fields.
    const std::pair<QDoubleSpinBox*, const char*> names[] = {
        {m_tipSize, "tipSize"},   {m_tipLen, "tipLen"},     {m_postSize, "postSize"},
        {m_bottomTip, "bottomTipSize"}, {m_contact, "bottomContectCount"}, {m_baseSize, "baseSize"},
        {m_baseHeight, "baseHeight"}, {m_tipBallSize, "tipBallSize"}};
    for (const auto& n : names)
        n.first->setObjectName(n.second);
    translate();
    setupLayout();
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_okBtn, &QPushButton::clicked, this, &SupportEditDlg::onOk);
    // The contact field is left out: exec() keeps it disabled, so the user cannot change it and
    // its mark stays until the next exec(). QOverload picks the double version of the overloaded
    // signal.
    for (QDoubleSpinBox* f : {m_tipSize, m_tipLen, m_bottomTip, m_postSize, m_baseSize, m_baseHeight, m_tipBallSize})
        connect(f, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SupportEditDlg::onSpinValueChanged);
    // clicked comes from the user and not from setCheckState(), so the partial state set by exec()
    // is not turned into a checked one at once.
    connect(m_tipBall, &QCheckBox::clicked, this, &SupportEditDlg::onChkClicked);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    // The signal reports later changes; this call applies the size already in force.
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
}

void SupportEditDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtEditSupport));
    m_tabs->setTabText(0, TextMgr::text(TxtPostSize));
    m_tabs->setTabText(1, TextMgr::text(TxtOthers));
    m_topLbl->setText(TextMgr::text(TxtSupportTop));
    m_middleLbl->setText(TextMgr::text(TxtSupportMiddle));
    m_bottomLbl->setText(TextMgr::text(TxtSupportBottom));
    m_baseLbl->setText(TextMgr::text(TxtSupportBase));
    struct Row {
        QLabel* label;
        QWidget* field;
        TextId text;
        TextId tip;
        // False for the bottom diameter, whose tip entry merely repeats the label's id to fill the
        // column and is not read.
        bool hasTip;
    };
    const Row rows[] = {
        {m_tipSizeLbl, m_tipSize, TxtTipDiameter, TxtDiameterSizeSupportModel, true},
        {m_tipLenLbl, m_tipLen, TxtTipLength, TxtLengthTipSlope, true},
        {m_postSizeLbl, m_postSize, TxtPostDiameter, TxtDiameterSupportPostLarger, true},
        {m_bottomTipLbl, m_bottomTip, TxtBottomDiameter255, TxtBottomDiameter255, false},
        {m_contactLbl, m_contact, TxtBaseContectNumber, TxtContactPointNumbersInner, true},
        {m_baseSizeLbl, m_baseSize, TxtBaseDiameter, TxtDiameterBottomPostLarger, true},
        {m_baseHeightLbl, m_baseHeight, TxtBaseHeight, TxtHeightSupportAtBottom, true},
        {m_tipBallSizeLbl, m_tipBallSize, TxtTipBallDiameter, TxtBiggerSizeBallDiameter, true},
    };
    // Label and field get the same tool tip, so it appears over either of them.
    for (const Row& r : rows) {
        r.label->setText(TextMgr::get_append_colon(r.text));
        if (r.hasTip) {
            r.label->setToolTip(TextMgr::text(r.tip));
            r.field->setToolTip(TextMgr::text(r.tip));
        }
    }
    m_tipBall->setText(TextMgr::get_append_colon(TxtEnableTipBall));
    m_tipBall->setToolTip(TextMgr::text(TxtAddSphereBallAt));
}

void SupportEditDlg::setupLayout()
{
    auto* postPage = new QWidget;
    auto* grid = new QGridLayout(postPage);
    // Columns 0 and 1 hold the first label and field, 2 is the gap, 3 and 4 hold the second pair.
    // The factors add up to 100, so they read as percentages of the width: 32 for a label, 16 for
    // a field.
    const int stretch[] = {32, 16, 4, 32, 16};
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, stretch[c]);
    // A section takes two rows, heading and line, so its fields go at row + 2: section(4) fills
    // rows 4 and 5, the fields sit in 6, the spacer in 7 and the next section starts at 8.
    const auto section = [grid](int row, QLabel* heading) {
        grid->addWidget(heading, row, 0, 1, 5);
        grid->addWidget(line(), row + 1, 0, 1, 5);
    };
    const auto pair = [grid](int row, int col, QLabel* l, QWidget* f) {
        grid->addWidget(l, row, col);
        grid->addWidget(f, row, col + 1);
    };
    section(0, m_topLbl);
    pair(2, 0, m_tipSizeLbl, m_tipSize);
    pair(2, 3, m_tipLenLbl, m_tipLen);
    grid->setRowMinimumHeight(3, 10);
    section(4, m_middleLbl);
    pair(6, 0, m_postSizeLbl, m_postSize);
    grid->setRowMinimumHeight(7, 10);
    section(8, m_bottomLbl);
    pair(10, 0, m_bottomTipLbl, m_bottomTip);
    pair(10, 3, m_contactLbl, m_contact);
    grid->setRowMinimumHeight(11, 10);
    section(12, m_baseLbl);
    pair(14, 0, m_baseSizeLbl, m_baseSize);
    pair(14, 3, m_baseHeightLbl, m_baseHeight);

    auto* othersPage = new QWidget;
    auto* others = new QGridLayout(othersPage);
    others->addWidget(m_tipBall, 0, 0, 1, 2);
    others->addWidget(m_tipBallSizeLbl, 1, 0);
    others->addWidget(m_tipBallSize, 1, 1);
    // The empty row below takes the spare height and keeps the two rows above it at the top of the
    // page.
    others->setRowStretch(2, 1);

    m_tabs->addTab(postPage, QString());
    m_tabs->addTab(othersPage, QString());
    // Called again although the constructor has just done so: the tabs did not exist then, and
    // setTabText() has no effect on a missing index.
    translate();
    auto* box = new QVBoxLayout(m_contentFrame);
    box->addWidget(m_tabs);
}

void SupportEditDlg::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translate();
}

void SupportEditDlg::onFontSizeChanged(int fontSize)
{
    setMinimumWidth(fontSize == 0 ? 360 : fontSize == 1 ? 520 : 700);
}

// Finds the profile that stands in for differing values. A user solution with the chosen name wins
// over the id; slnId is used when the user's map has no such name.
SupportPref SupportEditDlg::getSupportOpt()
{
    ConfigMgr* c = ConfigMgr::inst();
    const auto machine = static_cast<DMachineId>(c->machineId);
    const CfgSupportDLP choice = c->supportDLP[machine];  // created with id 0 and no name when missing
    const QMap<QString, SupportPref>& user = CustomSupSlnMgr::slnMap(machine);
    const auto it = user.constFind(choice.slnName);
    if (it != user.constEnd())
        return it.value();
    return ConfigMgr::solutionSupport(machine, choice.slnId);
}

// Overrides the dialog's virtual exec(), so the scene reaches it through its QDialog pointer.
// Filling the fields here, before the base call blocks, makes each opening show the supports
// picked at that moment.
int SupportEditDlg::exec()
{
    support::SupportStructureParam merged;
    unsigned report = 0;
    GraphMgr::inst()->getPickedSupportParam(merged, report);
    const bool plain = report == 1;
    const SupportPref p = getSupportOpt();
    const QString mm = QStringLiteral("mm");
    // In a plain set these fields are disabled and get no mark: a merged -1 shows the profile's
    // value with the bare unit. Otherwise the same -1 shows that value with the mark.
    const auto show = [plain](QDoubleSpinBox* f, double v, double prof, const QString& unit) {
        showMerged(f, v, prof, unit, v < 0 && !plain);
    };
    show(m_tipSize, merged.tipSize, p.tipSize, mm);
    show(m_tipLen, merged.tipLen, p.tipLen, mm);
    show(m_bottomTip, merged.bottomTipSize, p.bottomTipSize, mm);
    show(m_contact, merged.bottomContectCount, p.bottomContectCount, QString());
    show(m_baseSize, merged.baseSize, p.baseSize, mm);
    show(m_baseHeight, merged.baseHeight, p.baseHeight, mm);
    show(m_tipBallSize, merged.tipBallSize, p.tipBallSize, mm);
    // Differing post sizes are marked in a plain set too: post size is the
    // one field a plain set can change.
    showMerged(m_postSize, merged.postSize, p.postSize, mm, merged.postSize < 0);
    // onOk() maps these states back: checked to 1, unchecked to 2 and partial to 0.
    m_tipBall->setCheckState(merged.tipType == 1   ? Qt::Checked
                             : merged.tipType == 2 ? Qt::Unchecked
                                                   : Qt::PartiallyChecked);
    m_postSize->setEnabled(true);
    m_tipLen->setEnabled(false);
    m_contact->setEnabled(false);
    // The list type is spelled out because spin boxes and a check box have no common pointer type
    // that could be deduced. The states are set anew at each opening, since the previous one may
    // have been for the other kind of set.
    for (QWidget* w : std::initializer_list<QWidget*>{m_tipSize, m_bottomTip, m_baseSize, m_baseHeight, m_tipBall,
                                                      m_tipBallSize})
        w->setEnabled(!plain);
    return ConfigDlg::exec();
}

// One slot serves all the connected fields, so sender() tells which one changed. Removing just the
// mark leaves the unit, and from then on sent() returns the field's value.
void SupportEditDlg::onSpinValueChanged()
{
    auto* f = qobject_cast<QDoubleSpinBox*>(sender());
    if (f && isMarked(f))
        f->setSuffix(f->suffix().remove(mark()));
}

// A three-state box steps from unchecked to partial to checked and back to unchecked. A click on
// an unchecked box thus arrives here as partial and is moved on to checked, while a click on a
// checked box gives unchecked and needs no change.
void SupportEditDlg::onChkClicked()
{
    // One click leaves the box checked or unchecked, never partial again.
    if (m_tipBall->checkState() == Qt::PartiallyChecked)
        m_tipBall->setCheckState(Qt::Checked);
}

// Disabled fields are sent along with the others, so the record is complete. The supports are
// updated before accept() closes the dialog; Cancel goes to reject() and sends nothing.
void SupportEditDlg::onOk()
{
    support::SupportStructureParam param;
    const Qt::CheckState tip = m_tipBall->checkState();
    param.tipType = tip == Qt::Checked ? 1 : tip == Qt::Unchecked ? 2 : 0;
    param.tipSize = sent(m_tipSize);
    param.tipLen = sent(m_tipLen);
    param.postSize = sent(m_postSize);
    param.bottomTipSize = sent(m_bottomTip);
    // The count is an integer, so it repeats the -1 rule of sent() instead of going through float.
    param.bottomContectCount = isMarked(m_contact) ? -1 : static_cast<int32_t>(m_contact->value());
    param.baseSize = sent(m_baseSize);
    param.baseHeight = sent(m_baseHeight);
    param.tipBallSize = sent(m_tipBallSize);
    GraphMgr::inst()->updateSupportParam(param);
    accept();
}
