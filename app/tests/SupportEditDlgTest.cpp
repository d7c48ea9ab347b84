// The support edit dialog on the offscreen platform over the scripted scene
// facade: the merged parameters of the pick go in, the sent record comes out.
#include "fake/GraphScript.h"

#include "base/TextMgr.h"
#include "ui/view/SupportEditDlg.h"

#include "AppTestEnv.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Fields by the record's field names.
const char* const kNames[] = {"tipSize", "tipLen", "postSize", "bottomTipSize", "bottomContectCount",
                              "baseSize", "baseHeight", "tipBallSize"};
// The values index `fields`, which the fixture fills in the order of kNames, so both lists must
// keep the same order: PostSize is 2 and kNames[2] is "postSize". An entry added to one alone
// shifts the lookups behind it.
enum Field { TipSize, TipLen, PostSize, BottomTip, Contact, BaseSize, BaseHeight, TipBallSize };

struct SupportEditDlgTest : ::testing::Test {
    SupportEditDlgTest()
    {
        // Members are initialised before this body, so the dialog already exists when the scene
        // state is reset and when its children are looked up by name.
        fakegraph::reset();
        fakegraph::state().supportUpdates.clear();
        for (const char* name : kNames)
            fields << dlg.findChild<QDoubleSpinBox*>(name);
        box = dlg.findChild<QCheckBox*>();
    }

    // Opens the dialog on the merged record, runs the step inside it.
    void open(const support::SupportStructureParam& merged, unsigned report, std::function<void()> step)
    {
        fakegraph::state().pickedSupportParam = merged;
        fakegraph::state().pickedSupportReport = report;
        // The zero timer fires once exec() runs its event loop, so the step sees the opened
        // dialog. The step has to end with onOk() or reject(), otherwise exec() does not return.
        QTimer::singleShot(0, &dlg, std::move(step));
        dlg.exec();
    }
    QDoubleSpinBox* f(Field i) { return fields.at(i); }
    // Searches within the suffix because the mark can follow a unit: "mm" plus the text for sizes,
    // the text alone for the contact count.
    bool marked(Field i) { return f(i)->suffix().contains(TextMgr::text(TxtDifferentValues)); }

    SupportEditDlg dlg{nullptr};
    // In kNames order and owned by the dialog; a name that is not found leaves a nullptr entry.
    QList<QDoubleSpinBox*> fields;
    QCheckBox* box = nullptr;
};

support::SupportStructureParam one()
{
    support::SupportStructureParam p;
    p.tipType = 1;
    p.postSize = 1.25f;
    p.tipSize = 0.5f;
    p.tipLen = 2.0f;
    p.tipBallSize = 0.75f;
    p.bottomTipSize = 0.6f;
    p.bottomContectCount = 2;
    p.baseSize = 2.5f;
    p.baseHeight = 1.0f;
    return p;
}

} // namespace

TEST_F(SupportEditDlgTest, PlainSetShowsItsValuesAndOnlyPostDiameterIsEditable)
{
    // Checked first because f() is dereferenced without a test from here on.
    ASSERT_FALSE(fields.contains(nullptr));
    ASSERT_NE(box, nullptr);
    open(one(), 1, [this] {
        EXPECT_DOUBLE_EQ(f(TipSize)->value(), 0.5);
        EXPECT_DOUBLE_EQ(f(PostSize)->value(), 1.25);
        EXPECT_DOUBLE_EQ(f(Contact)->value(), 2.0);
        EXPECT_EQ(f(TipSize)->suffix(), "mm");
        EXPECT_EQ(f(Contact)->suffix(), "");
        EXPECT_EQ(box->checkState(), Qt::Checked);
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i]->isEnabled(), i == PostSize) << i;
        EXPECT_FALSE(box->isEnabled());
        f(PostSize)->setValue(1.5);
        dlg.onOk();
    });
    ASSERT_EQ(fakegraph::state().supportUpdates.size(), 1u);
    const auto& sent = fakegraph::state().supportUpdates[0];
    EXPECT_FLOAT_EQ(sent.postSize, 1.5f);
    EXPECT_FLOAT_EQ(sent.tipSize, 0.5f);
    EXPECT_FLOAT_EQ(sent.tipLen, 2.0f);
    EXPECT_EQ(sent.bottomContectCount, 2);
    EXPECT_EQ(sent.tipType, 1);
}

TEST_F(SupportEditDlgTest, DifferingValuesAreMarkedAndKeptUntilEdited)
{
    support::SupportStructureParam merged = one();
    // -1 in a number and 0 in tipType stand for values that differ within the pick. The remaining
    // fields keep the values of one().
    merged.tipSize = -1.0f;
    merged.baseSize = -1.0f;
    merged.bottomContectCount = -1;
    merged.tipType = 0;
    const SupportPref profile = SupportEditDlg::getSupportOpt();
    open(merged, 2, [&] {
        // A marked field shows the profile's value instead of -1. The number goes through short
        // decimal text and the box's own conversion, so both sides compare the same rounded value.
        EXPECT_DOUBLE_EQ(f(TipSize)->value(), f(TipSize)->valueFromText(QString::number(profile.tipSize)));
        EXPECT_EQ(f(TipSize)->suffix(), "mm" + TextMgr::text(TxtDifferentValues));
        EXPECT_EQ(f(Contact)->suffix(), TextMgr::text(TxtDifferentValues));
        EXPECT_TRUE(marked(BaseSize));
        EXPECT_FALSE(marked(PostSize));
        EXPECT_TRUE(f(TipSize)->isEnabled());
        EXPECT_FALSE(f(TipLen)->isEnabled());
        EXPECT_FALSE(f(Contact)->isEnabled());
        EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
        f(BaseSize)->setValue(2.0);
        EXPECT_FALSE(marked(BaseSize)) << "editing removes the mark";
        dlg.onOk();
    });
    ASSERT_EQ(fakegraph::state().supportUpdates.size(), 1u);
    const auto& sent = fakegraph::state().supportUpdates[0];
    // The sent record mixes three cases: marked and untouched stays -1, marked and edited becomes
    // 2.0, unmarked keeps its common 1.25.
    EXPECT_FLOAT_EQ(sent.tipSize, -1.0f) << "untouched: each keeps its own";
    EXPECT_EQ(sent.bottomContectCount, -1);
    EXPECT_EQ(sent.tipType, 0);
    EXPECT_FLOAT_EQ(sent.baseSize, 2.0f);
    EXPECT_FLOAT_EQ(sent.postSize, 1.25f);

    // The next opening starts anew; one click on the partial box checks it.
    open(merged, 2, [&] {
        EXPECT_TRUE(marked(BaseSize));
        EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
        // An ordinary tristate box goes partial, checked, unchecked, partial. The third click is
        // therefore the one that shows the partial state being skipped.
        box->click();
        EXPECT_EQ(box->checkState(), Qt::Checked);
        box->click();
        EXPECT_EQ(box->checkState(), Qt::Unchecked);
        box->click();
        EXPECT_EQ(box->checkState(), Qt::Checked) << "never partial again by clicking";
        dlg.onOk();
    });
    // The first opening already sent a record, so the newest one is read; a checked box is sent as
    // tipType 1.
    EXPECT_EQ(fakegraph::state().supportUpdates.back().tipType, 1);
}

TEST_F(SupportEditDlgTest, DifferingPostSizesAreMarkedInAPlainSet)
{
    support::SupportStructureParam merged = one();
    merged.postSize = -1.0f;
    // Also differs, but with report 1 the tip size must stay unmarked.
    merged.tipSize = -1.0f;
    open(merged, 1, [&] {
        EXPECT_TRUE(marked(PostSize));
        EXPECT_FALSE(marked(TipSize)) << "a plain set marks only the post size";
        dlg.onOk();
    });
    const auto& sent = fakegraph::state().supportUpdates.at(0);
    EXPECT_FLOAT_EQ(sent.postSize, -1.0f);

    // Cancel sends nothing.
    open(merged, 1, [&] { dlg.reject(); });
    // Still the single record of the first opening.
    EXPECT_EQ(fakegraph::state().supportUpdates.size(), 1u);
}
