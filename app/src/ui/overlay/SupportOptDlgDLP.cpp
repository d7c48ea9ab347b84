/*
 * Edits the support values of the current machine and selects the profile they belong to. exec
 * fills the profile list from the user profiles and the built-in solutions, and selecting an entry
 * copies its SupportPref into the fields through loadSln. From then on the fields are the only
 * place where edits live, until onOk reads them back with getSln and stores them under the
 * selected entry. Saving as new and removing act on the stored profiles at once, without waiting
 * for OK. Each list entry carries an id and a raw name as its data, where id -1 marks a user
 * profile.
 */
#include "ui/overlay/SupportOptDlgDLP.h"

#include "base/ConfigMgr.h"
#include "base/CustomSupSlnMgr.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "base/WriteCause.h"
#include "ui/widgets/WgtUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <climits>
#include <stdexcept>

namespace {

// A new spin box holds 0, so setRange moves the value to the nearest bound: a field of 0.25 to 2
// starts at 0.25, one of 0 to 100 stays at 0. The decimals come first because the bounds are
// rounded to the decimals in force.
QDoubleSpinBox* newField(double min, double max, double step, int decimals, const QString& suffix = QString())
{
    auto* field = new QDoubleSpinBox;
    field->setDecimals(decimals);
    field->setRange(min, max);
    field->setSingleStep(step);
    field->setSuffix(suffix);
    return field;
}

QFrame* newLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// One row of the General and Others pages: label, 48 pixels, field.
void addRow(QVBoxLayout* list, QLabel* label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addSpacing(48);
    row->addWidget(field);
    row->addStretch();
    list->addLayout(row);
}

QVBoxLayout* newList(QWidget* page)
{
    auto* list = new QVBoxLayout(page);
    list->setContentsMargins(10, 16, 10, 10);
    list->setSpacing(10);
    return list;
}

} // namespace

// The field widgets are created without a parent and get one in setupLayout. The limits between
// fields are set by hand in the body because the signals that maintain them are connected only
// later, in connectEvent.
SupportOptDlgDLP::SupportOptDlgDLP(QWidget* parent)
    : ConfigDlg(parent),
      m_typeLbl(new QLabel),
      m_columnar(new QRadioButton),
      m_slnLbl(new QLabel),
      m_slnCmb(new QComboBox),
      m_operLbl(new QLabel),
      m_saveAsNewBtn(new QPushButton),
      m_removeBtn(new QPushButton),
      m_tabs(new QTabWidget),
      m_overhangLbl(new QLabel),
      m_overhang(newField(15, 60, 5, 0)),
      m_spaceLbl(new QLabel),
      m_space(newField(1, 20, 0.5, 1, "mm")),
      m_raiseLbl(new QLabel),
      m_raise(newField(0, 100, 1, 1, "mm")),
      m_linkLbl(new QLabel),
      m_link(new QCheckBox),
      m_yConnLbl(new QLabel),
      m_yConn(new QCheckBox),
      m_topHead(new QLabel),
      m_middleHead(new QLabel),
      m_bottomHead(new QLabel),
      m_baseHead(new QLabel),
      m_tipLbl(new QLabel),
      m_tip(newField(0.25, 2, 0.05, 2, "mm")),
      m_tipLenLbl(new QLabel),
      m_tipLen(newField(0.5, 5, 0.1, 2, "mm")),
      m_postLbl(new QLabel),
      m_post(newField(0.25, 2, 0.25, 2, "mm")),
      m_bottomTipLbl(new QLabel),
      m_bottomTip(newField(0.25, 2, 0.05, 2, "mm")),
      m_contactLbl(new QLabel),
      m_contact(newField(1, 3, 1, 0)),
      m_baseLbl(new QLabel),
      m_base(newField(0.25, 6, 0.25, 2, "mm")),
      m_baseHeightLbl(new QLabel),
      m_baseHeight(newField(0, 5, 0.5, 1, "mm")),
      m_trunkLbl(new QLabel),
      m_trunk(newField(0.5, 5, 0.5, 2)),
      m_trunkBaseLbl(new QLabel),
      m_trunkBase(newField(0.5, 10, 0.5, 2)),
      m_trunkBaseHeightLbl(new QLabel),
      m_trunkBaseHeight(new QDoubleSpinBox), // the spin box's own range, 0 to 99.99
      m_tipBallLbl(new QLabel),
      m_tipBall(new QCheckBox),
      m_tipBallSizeLbl(new QLabel),
      m_tipBallSize(newField(0.25, 3, 0.05, 2, "mm")),
      m_bottomOnlyLbl(new QLabel),
      m_bottomOnly(new QCheckBox),
      m_bottomThickLbl(new QLabel),
      m_bottomThick(newField(0.1, 150, 1, 1, "mm")),
      m_exteriorLbl(new QLabel),
      m_exterior(new QCheckBox)
{
    m_columnar->setEnabled(false);
    m_columnar->setStyleSheet("color:black");
    m_columnar->setChecked(true);
    m_overhang->setSuffix(TextMgr::text(TxtDegreeSign));
    m_importBtn->show();
    m_exportBtn->show();
    // The limits between the fields, from their initial values.
    m_tipBallSize->setMinimum(m_tip->value());
    // Post Diameter still has its starting value of 0.25 here, so Tip Diameter is held at 0.25
    // until a profile is loaded and its post value raises the maximum.
    m_tip->setMaximum(m_post->value());
    m_bottomTip->setMaximum(m_post->value());

    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
}

// Runs once from the constructor and again at each language change, so it may only set texts and
// must not create or connect anything.
void SupportOptDlgDLP::translate()
{
    setWindowTitle(TextMgr::text(TxtSupportsOptions));
    m_saveCfgBtn->setText(TextMgr::text(TxtRestoreDefaults));
    m_typeLbl->setText(TextMgr::get_append_colon(TxtSupportsType));
    m_columnar->setText(TextMgr::text(TxtColumnar));
    // This label always takes the colon, whatever the language.
    m_slnLbl->setText(TextMgr::text(TxtSelectProfile) + ":");
    m_operLbl->setText(TextMgr::get_append_colon(TxtOperation));
    m_saveAsNewBtn->setText(TextMgr::text(TxtSaveAsNew));
    m_removeBtn->setText(TextMgr::text(TxtRemove));
    m_tabs->setTabText(0, TextMgr::text(TxtGeneral));
    m_tabs->setTabText(1, TextMgr::text(TxtPostSize));
    m_tabs->setTabText(2, TextMgr::text(TxtOthers));
    m_topHead->setText(TextMgr::text(TxtSupportTop));
    m_middleHead->setText(TextMgr::text(TxtSupportMiddle));
    m_bottomHead->setText(TextMgr::text(TxtSupportBottom));
    m_baseHead->setText(TextMgr::text(TxtSupportBase));

    struct Row {
        QLabel* label;
        QWidget* field;
        TextId text;
        int tip; // a TextId, or -1 for none
    };
    // One entry per field: the label gets the text with a colon, and label and field share the
    // tooltip. A field missing from this table would have an empty label and miss language
    // changes.
    const Row rows[] = {
        {m_overhangLbl, m_overhang, TxtOverhangThreshold, TxtUsedEnsureAreasGenerating},
        {m_spaceLbl, m_space, TxtPostSpace, TxtSpacingAmongPostsSmaller},
        {m_raiseLbl, m_raise, TxtRaiseHeight, TxtPutModelEnteredRaise},
        {m_linkLbl, m_link, TxtCrossConnection, TxtConnectAdjacentSupportsSlash},
        {m_yConnLbl, m_yConn, TxtYShapedConnection, TxtConnectPartSupportPoints},
        {m_tipLbl, m_tip, TxtTipDiameter, TxtDiameterSizeSupportModel},
        {m_tipLenLbl, m_tipLen, TxtTipLength, TxtLengthTipSlope},
        {m_postLbl, m_post, TxtPostDiameter, TxtDiameterSupportPostLarger},
        {m_bottomTipLbl, m_bottomTip, TxtBottomDiameter255, -1},
        {m_contactLbl, m_contact, TxtBaseContectNumber, TxtContactPointNumbersInner},
        {m_baseLbl, m_base, TxtBaseDiameter, TxtDiameterBottomPostLarger},
        {m_baseHeightLbl, m_baseHeight, TxtBaseHeight, TxtHeightSupportAtBottom},
        {m_trunkLbl, m_trunk, TxtTrunkDiameter, -1},
        {m_trunkBaseLbl, m_trunkBase, TxtTrunkBaseDiameter, -1},
        {m_trunkBaseHeightLbl, m_trunkBaseHeight, TxtTrunkBaseHeight, -1},
        {m_tipBallLbl, m_tipBall, TxtEnableTipBall, TxtAddSphereBallAt},
        {m_tipBallSizeLbl, m_tipBallSize, TxtTipBallDiameter, TxtBiggerSizeBallDiameter},
        {m_bottomOnlyLbl, m_bottomOnly, TxtBottomSupportOnly, TxtOnlyGenerateSupportsAutomatically},
        {m_bottomThickLbl, m_bottomThick, TxtBottomThickness, TxtDetermineWhichPartsModel},
        {m_exteriorLbl, m_exterior, TxtExteriorOnly, TxtGenerateSupportsWhichContact},
    };
    for (const Row& r : rows) {
        r.label->setText(TextMgr::get_append_colon(r.text));
        // An entry of -1 yields an empty string, which leaves the widget without a tooltip.
        const QString tip = r.tip < 0 ? QString() : TextMgr::text(static_cast<TextId>(r.tip));
        r.label->setToolTip(tip);
        r.field->setToolTip(tip);
    }
}

// Hands the parentless widgets to their owners. A page passes its parenthood to what its layout
// holds, the tab widget takes the pages, and the content frame takes the tab widget and the
// widgets of the top grid. A widget added to the class but to no layout needs an explicit parent,
// as the trunk fields get below.
void SupportOptDlgDLP::setupLayout()
{
    auto* top = new QGridLayout;
    top->setVerticalSpacing(8);
    top->addWidget(m_typeLbl, 0, 0);
    top->addWidget(m_columnar, 0, 1, 1, 2);
    top->addWidget(m_slnLbl, 1, 0);
    top->addWidget(m_slnCmb, 1, 1, 1, 2);
    top->addWidget(m_operLbl, 2, 0);
    top->addWidget(m_saveAsNewBtn, 2, 1);
    top->addWidget(m_removeBtn, 2, 2);

    auto* general = new QWidget;
    QVBoxLayout* list = newList(general);
    addRow(list, m_overhangLbl, m_overhang);
    addRow(list, m_spaceLbl, m_space);
    addRow(list, m_raiseLbl, m_raise);
    addRow(list, m_linkLbl, m_link);
    addRow(list, m_yConnLbl, m_yConn);
    list->addStretch();

    auto* postSize = new QWidget;
    auto* grid = new QGridLayout(postSize);
    // Five columns: label and field on the left, a narrow gap, then label and field on the right.
    const int stretch[] = {32, 16, 4, 32, 16};
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, stretch[c]);
    struct Block {
        QLabel* head;
        QLabel* leftLbl;
        QWidget* left;
        QLabel* rightLbl;
        QWidget* right;
    };
    const Block blocks[] = {
        {m_topHead, m_tipLbl, m_tip, m_tipLenLbl, m_tipLen},
        {m_middleHead, m_postLbl, m_post, nullptr, nullptr},
        {m_bottomHead, m_bottomTipLbl, m_bottomTip, m_contactLbl, m_contact},
        {m_baseHead, m_baseLbl, m_base, m_baseHeightLbl, m_baseHeight},
    };
    // Counts grid rows across the blocks. The first block uses row 0 for its heading, 1 for the
    // line and 2 for the fields; the second has the spacer in row 3, its heading in 4, the line in
    // 5 and the fields in 6.
    int row = 0;
    for (const Block& b : blocks) {
        if (row > 0)
            grid->setRowMinimumHeight(row++, 10);
        grid->addWidget(b.head, row++, 0, 1, 5);
        grid->addWidget(newLine(), row++, 0, 1, 5);
        grid->addWidget(b.leftLbl, row, 0);
        grid->addWidget(b.left, row, 1);
        // A block with no second field, such as the middle one, leaves columns 3 and 4 empty.
        if (b.rightLbl) {
            grid->addWidget(b.rightLbl, row, 3);
            grid->addWidget(b.right, row, 4);
        }
        ++row;
    }

    auto* others = new QWidget;
    list = newList(others);
    addRow(list, m_tipBallLbl, m_tipBall);
    addRow(list, m_tipBallSizeLbl, m_tipBallSize);
    addRow(list, m_bottomOnlyLbl, m_bottomOnly);
    addRow(list, m_bottomThickLbl, m_bottomThick);
    addRow(list, m_exteriorLbl, m_exterior);
    list->addStretch();

    m_tabs->addTab(general, QString());
    m_tabs->addTab(postSize, QString());
    m_tabs->addTab(others, QString());
    // translate() ran before the pages existed.
    m_tabs->setTabText(0, TextMgr::text(TxtGeneral));
    m_tabs->setTabText(1, TextMgr::text(TxtPostSize));
    m_tabs->setTabText(2, TextMgr::text(TxtOthers));

    // The trunk fields belong to no page and are never shown; the dialog
    // owns them so they live as long as it does.
    for (QWidget* w : std::initializer_list<QWidget*>{m_trunkLbl, m_trunk, m_trunkBaseLbl, m_trunkBase,
                                                      m_trunkBaseHeightLbl, m_trunkBaseHeight}) {
        w->setParent(this);
        w->hide();
    }

    auto* content = new QVBoxLayout(m_contentFrame);
    content->setSpacing(8);
    content->addLayout(top);
    content->addSpacing(4);
    content->addWidget(m_tabs);
}

// Called once, after the widgets are laid out. A second call would double the connections and run
// each slot twice per click.
void SupportOptDlgDLP::connectEvent()
{
    connect(m_saveAsNewBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onSaveAsNew);
    connect(m_removeBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onRemove);
    connect(m_slnCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SupportOptDlgDLP::onSlnChanged);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_okBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onOk);
    connect(m_saveCfgBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onSetDef);
    connect(m_importBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onImport);
    connect(m_exportBtn, &QPushButton::clicked, this, &SupportOptDlgDLP::onExport);
    // The live limits: Tip Ball Diameter at least Tip Diameter, Tip and
    // Bottom Diameter at most Post Diameter.
    connect(m_tip, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_tipBallSize,
            &QDoubleSpinBox::setMinimum);
    // Lowering the post pulls the tip along, and the tip in turn relaxes the ball limit. With post
    // 1.0 and tip 0.8, a post of 0.5 cuts the tip to 0.5, whose valueChanged then sets the ball
    // minimum to 0.5. Raising the post only widens the limit and leaves the tip's value alone.
    connect(m_post, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_tip, &QDoubleSpinBox::setMaximum);
    connect(m_post, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_bottomTip,
            &QDoubleSpinBox::setMaximum);
}

void SupportOptDlgDLP::onFontSizeChanged(int fontSize)
{
    static const int kWidth[] = {300, 420, 540};
    // Sizes other than 0 and 1 use the last width, so the index cannot leave the table.
    m_slnCmb->setMinimumWidth(kWidth[fontSize == 0 ? 0 : fontSize == 1 ? 1 : 2]);
    // Only noted here; the labels are aligned again at the next showEvent.
    m_relayout = true;
}

void SupportOptDlgDLP::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_relayout = true;
    }
}

void SupportOptDlgDLP::showEvent(QShowEvent* event)
{
    // Texts and font size decide the label widths, so the alignment is redone only after one of
    // them changed. It comes before adjustSize so that the dialog is sized from the aligned
    // labels.
    if (m_relayout) {
        WgtUtils::alignWgts({m_typeLbl, m_overhangLbl, m_spaceLbl, m_raiseLbl, m_linkLbl, m_yConnLbl, m_tipLbl,
                             m_postLbl, m_baseLbl, m_baseHeightLbl, m_trunkLbl, m_trunkBaseLbl,
                             m_trunkBaseHeightLbl, m_tipBallLbl, m_tipBallSizeLbl, m_bottomOnlyLbl,
                             m_bottomThickLbl, m_exteriorLbl});
        adjustSize();
        m_relayout = false;
    }
    ConfigDlg::showEvent(event);
}

// Asked for afresh at each use rather than stored, so the same dialog object follows a change of
// machine between two openings.
int SupportOptDlgDLP::machineId() { return ConfigMgr::inst()->machineId; }

// A dialog without a parent serves as the parent of its own boxes.
QWidget* SupportOptDlgDLP::messageParent() { return parentWidget() ? parentWidget() : this; }

void SupportOptDlgDLP::message(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, messageParent());
    box.exec();
}

bool SupportOptDlgDLP::question(const QString& title, const QString& text)
{
    return QMessageBox::question(messageParent(), title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// The name field starts out filled with a proposal. ok becomes false when the user cancels, and
// callers must test it before judging the text.
QString SupportOptDlgDLP::askName(bool& ok)
{
    return QInputDialog::getText(this, TextMgr::text(TxtSaveNewProfile),
                                 TextMgr::get_append_colon(TxtEnterNameNewProfile), QLineEdit::Normal,
                                 "new_resolution", &ok, Qt::WindowCloseButtonHint);
}

// Prepares the dialog anew at every opening, which also discards edits left in the fields by an
// earlier cancelled one. The stored choice is taken as a copy, and the list is rebuilt around it
// before the modal loop starts.
int SupportOptDlgDLP::exec()
{
    m_columnar->setChecked(true);
    const CfgSupportDLP choice = ConfigMgr::inst()->supportDLP[machineId()];
    resetSlnCmb(choice.slnId, choice.slnName);
    // With an empty list this returns without touching the fields.
    onSlnChanged();
    if (m_resetPreviewedSupport)
        m_resetPreviewedSupport();
    return ConfigDlg::exec();
}

void SupportOptDlgDLP::loadSln(const SupportPref& p)
{
    // Post Diameter before the fields it limits, Tip Diameter before Tip Ball
    // Diameter, so each limited field is clamped by the new profile's value.
    m_overhang->setValue(p.overhagThresh);
    m_space->setValue(p.space);
    m_raise->setValue(p.raiseHeight);
    m_link->setChecked(p.linkPosts);
    m_yConn->setChecked(p.yConnection);
    // The connected limits react at once: a post of 1.0 first lifts the tip maximum to 1.0, so a
    // tip of 0.6 set next is accepted even if the previous post was 0.5.
    m_post->setValue(p.postSize);
    m_tip->setValue(p.tipSize);
    m_contact->setValue(p.bottomContectCount);
    m_tipLen->setValue(p.tipLen);
    m_bottomTip->setValue(p.bottomTipSize);
    m_base->setValue(p.baseSize);
    m_baseHeight->setValue(p.baseHeight);
    m_trunk->setValue(p.trunkSize);
    m_trunkBase->setValue(p.trunkBaseSize);
    m_trunkBaseHeight->setValue(p.trunkBaseHeight);
    m_tipBall->setChecked(p.tipBall);
    m_tipBallSize->setValue(p.tipBallSize);
    m_bottomOnly->setChecked(p.bottomSupport);
    m_bottomThick->setValue(p.bottomThickness);
    m_exterior->setChecked(p.exteriorSupport);
}

// Reads back what the fields hold, which can differ from what loadSln was given, because the spin
// boxes clamp and round. A raise height of 120 comes back as 100, and an overhang of 42.6 as 43.
// Keep the members in step with loadSln: one handled in only one of the two would be lost or never
// shown.
void SupportOptDlgDLP::getSln(SupportPref& p) const
{
    p.overhagThresh = m_overhang->value();
    p.space = m_space->value();
    p.raiseHeight = m_raise->value();
    p.linkPosts = m_link->isChecked();
    p.yConnection = m_yConn->isChecked();
    p.exteriorSupport = m_exterior->isChecked();
    p.tipSize = m_tip->value();
    p.tipLen = m_tipLen->value();
    p.bottomTipSize = m_bottomTip->value();
    p.postSize = m_post->value();
    p.baseSize = m_base->value();
    p.baseHeight = m_baseHeight->value();
    p.trunkSize = m_trunk->value();
    p.trunkBaseSize = m_trunkBase->value();
    p.trunkBaseHeight = m_trunkBaseHeight->value();
    p.tipBall = m_tipBall->isChecked();
    p.tipBallSize = m_tipBallSize->value();
    p.bottomSupport = m_bottomOnly->isChecked();
    p.bottomThickness = m_bottomThick->value();
    // The field has no decimals and runs from 1 to 3, so the cast drops nothing.
    p.bottomContectCount = static_cast<int32_t>(m_contact->value());
}

// Rebuilds the list for the current machine and selects the entry that matches both id and name.
// Selecting it emits currentIndexChanged, so onSlnChanged loads the values as part of this call.
void SupportOptDlgDLP::resetSlnCmb(SupportSlnId id, const QString& name)
{
    const int machine = machineId();
    // Without the block, clearing and the first addItem would change the current index and load a
    // profile halfway through the rebuild.
    m_slnCmb->blockSignals(true);
    m_slnCmb->clear();
    const QMap<QString, SupportPref>& user = CustomSupSlnMgr::slnMap(static_cast<DMachineId>(machine));
    // User profiles come first, in key order. The star is only in the displayed text; the data
    // keeps the bare name.
    for (auto it = user.cbegin(); it != user.cend(); ++it)
        m_slnCmb->addItem(it.key() + " *", QVariantList{-1, it.key()});
    try {
        // The display text is translated while the data holds the untranslated name, so a stored
        // choice is still found after the language changes.
        for (const DatSupportSln& sln : DataMgr::machine(machine).solution.support)
            m_slnCmb->addItem(QCoreApplication::translate("resolution", sln.name.toLatin1().constData()),
                              QVariantList{sln.id, sln.name});
    } catch (const std::runtime_error&) {
        // An unknown machine has no built-in solutions; its user profiles stay.
    }
    // Adding items made entry 0 current while signals were blocked. Going back to -1 makes the
    // selection below a real change even when it picks entry 0; otherwise no signal would be sent
    // and the fields would keep the old profile.
    m_slnCmb->setCurrentIndex(-1);
    m_slnCmb->blockSignals(false);
    const int found = m_slnCmb->findData(QVariantList{id, name});
    // A choice that is no longer listed falls back to the first entry, which is a user profile if
    // the machine has one. On an empty list index 0 does not exist and nothing gets selected.
    m_slnCmb->setCurrentIndex(found >= 0 ? found : 0);
    rebuildProfilMap();
}

// With no current entry the data is an empty list, so the size test fails and both outputs stay
// untouched.
bool SupportOptDlgDLP::currentEntry(SupportSlnId& id, QString& name) const
{
    const QVariantList data = m_slnCmb->currentData().toList();
    if (data.size() != 2)
        return false;
    id = data[0].toInt();
    name = data[1].toString();
    return true;
}

// Loads the selected entry into the fields, replacing unsaved edits, and sets which buttons apply:
// Remove for user profiles, Restore Defaults for the built-in ones.
void SupportOptDlgDLP::onSlnChanged()
{
    SupportSlnId id = 0;
    QString name;
    if (!currentEntry(id, name))
        return;
    const auto machine = static_cast<DMachineId>(machineId());
    const QMap<QString, SupportPref>& user = CustomSupSlnMgr::slnMap(machine);
    const bool isUser = user.contains(name);
    // Whether an entry is a user profile is decided here by its name. A built-in one is read
    // through ConfigMgr, where onOk stores edits, and not from the DataMgr values that onSetDef
    // restores.
    loadSln(isUser ? user.value(name) : ConfigMgr::solutionSupport(machine, id));
    m_removeBtn->setEnabled(isUser);
    m_saveCfgBtn->setEnabled(!isUser);
}

// Works out, for each unnumbered name, the number after the highest one in use. With "A", "A-10"
// and "A-9" in that order, "A" starts at 1, "A-10" raises it to 11, and "A-9" changes nothing
// because 9 is below 11. A numbered name counts only if its base came earlier in the list.
void SupportOptDlgDLP::rebuildProfilMap()
{
    // The first group is greedy, so the split is at the last hyphen: "A-2-5" has the base "A-2"
    // and the number 5.
    static const QRegularExpression numbered("^(.*)-([0-9]+)$", QRegularExpression::DotMatchesEverythingOption);
    m_profileNumbers.clear();
    for (int i = 0; i < m_slnCmb->count(); ++i) {
        const QVariantList data = m_slnCmb->itemData(i).toList();
        const QString name = data.size() == 2 ? data[1].toString() : QString();
        const QRegularExpressionMatch m = numbered.match(name);
        if (!m.hasMatch()) {
            m_profileNumbers[name] = 1;
            continue;
        }
        bool ok = false;
        // ok turns false when the digits do not fit 64 bits. The INT_MAX test below then keeps n +
        // 1 within int.
        const qlonglong n = m.captured(2).toLongLong(&ok);
        const QString base = m.captured(1);
        // Numbers too large to count on from are left alone.
        if (ok && n < INT_MAX && m_profileNumbers.contains(base) && n >= m_profileNumbers.value(base))
            m_profileNumbers[base] = static_cast<int>(n) + 1;
    }
}

// Changes the choice in memory first, then has ConfigMgr sync it, so the sync sees the new id and
// name.
void SupportOptDlgDLP::storeChoice(SupportSlnId id, const QString& name)
{
    CfgSupportDLP& choice = ConfigMgr::inst()->supportDLP[machineId()];
    choice.slnId = id;
    choice.slnName = name;
    ConfigMgr::syncSupportDLP();
}

// Makes the selected entry the machine's choice and stores the field values under it, whether or
// not they were edited. The dialog closes in any case; with no entry selected nothing is stored.
void SupportOptDlgDLP::onOk()
{
    SupportSlnId id = 0;
    QString name;
    if (currentEntry(id, name)) {
        const auto machine = static_cast<DMachineId>(machineId());
        storeChoice(id, name);
        if (id == -1) {
            SupportPref pref;
            getSln(pref);
            if (CustomSupSlnMgr::slnMap(machine).contains(name)) {
                // Replaces the values in the map before saving, as saveSln gets only the machine
                // and the name.
                CustomSupSlnMgr::sln(machine, name) = pref;
                CustomSupSlnMgr::saveSln(machine, name);
            } else {
                CustomSupSlnMgr::saveNewSln(machine, name, pref);
            }
        } else {
            // getSln writes straight into the object that ConfigMgr returns, so the built-in
            // solution is overridden in memory before the sync.
            getSln(ConfigMgr::solutionSupport(machine, id));
            ConfigMgr::syncSolutionSupport(machine, id);
        }
    }
    accept();
}

// Stores the current field values under a new name, leaving the profile they were loaded from as
// it was. Each refusal returns before the list is touched, so the edits stay in the fields for
// another try.
void SupportOptDlgDLP::onSaveAsNew()
{
    bool ok = false;
    // Trimmed before the checks, so a name of blanks counts as empty and one with outer blanks is
    // compared without them.
    const QString name = askName(ok).trimmed();
    if (!ok)
        return;
    if (name.isEmpty()) {
        message(QMessageBox::Warning, TextMgr::text(TxtWarning), TextMgr::text(TxtInvalidProfileNameEntered));
        return;
    }
    const auto machine = static_cast<DMachineId>(machineId());
    // The name must be new among both the built-in solutions and the user profiles, because
    // onSlnChanged tells the two apart by name.
    if (DataMgr::findSolutionSupport(machine, name) || CustomSupSlnMgr::slnMap(machine).contains(name)) {
        message(QMessageBox::Warning, TextMgr::text(TxtWarning), TextMgr::text(TxtProfileNameAlreadyExists));
        return;
    }
    SupportPref pref;
    getSln(pref);
    clearWriteCause();
    if (!CustomSupSlnMgr::saveNewSln(machine, name, pref)) {
        message(QMessageBox::Warning, TextMgr::text(TxtWarning),
                saveFailedMessage(QDir::toNativeSeparators(CustomSupSlnMgr::getSlnFileName(machine, name))));
        return;
    }
    // Selects the new profile, but it becomes the machine's stored choice only with OK.
    resetSlnCmb(-1, name);
}

void SupportOptDlgDLP::onRemove()
{
    SupportSlnId id = 0;
    QString name;
    // Built-in solutions are never removed, even if the slot is called while one is selected.
    if (!currentEntry(id, name) || id != -1)
        return;
    if (!question(TextMgr::text(TxtInformation), TextMgr::text(TxtAreSureRemoveProfile).arg(name)))
        return;
    const auto machine = static_cast<DMachineId>(machineId());
    CustomSupSlnMgr::removeSln(machine, name);
    // Taken as a copy so it stays fixed during the rebuild. If the stored choice is the profile
    // just removed, it is not found and the first entry is selected instead.
    const CfgSupportDLP choice = ConfigMgr::inst()->supportDLP[machine];
    resetSlnCmb(choice.slnId, choice.slnName);
    // id and name now describe the entry selected after the rebuild. Storing it at once keeps the
    // configuration from naming the removed profile, even if the dialog is then cancelled.
    if (currentEntry(id, name))
        storeChoice(id, name);
}

// Puts the built-in values of the selected solution back into the fields only. The override kept
// by ConfigMgr changes when OK is pressed, so cancelling still undoes the reset. User profiles
// have no defaults and are left alone.
void SupportOptDlgDLP::onSetDef()
{
    SupportSlnId id = 0;
    QString name;
    if (!currentEntry(id, name) || id == -1)
        return;
    try {
        loadSln(DataMgr::solutionSupport(machineId(), id));
    } catch (const std::runtime_error&) {
        // No built-in values for this id: the fields stay.
    }
}
