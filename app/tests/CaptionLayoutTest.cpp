// Every caption of the main window's modes and panels, the first-start
// dialog, the slicing dialog and the upload progress fits its widget, lies
// inside its parents and crosses no other caption, at each font size, in
// English and German.
#include "CaptionCheck.h"
#include "fake/GraphScript.h"
#include "fake/FakeLoadDlgMgr.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/printing/TaskStartPrint.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/edit/EditDlg.h"
#include "ui/edit/EditMenu.h"
#include "ui/widgets/ImgExpandBtn.h"
#include "ui/mainwnd/MSelectDlg.h"
#include "ui/widgets/ScaledIndicatorStyle.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/slice/SliceDlgDLP.h"
#include "ui/status/StatusBar.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using lumitest::waitFor;
using lumitest::waitForPosted;

// The caption faults under root once the work posted so far has run: the
// layout requests of a mode, font or language switch and what they posted in
// turn. One look at the laid-out widgets, so a fault only the layout brings
// is seen however long a busy machine takes to get there.
QStringList settledFaults(QWidget* root)
{
    EXPECT_TRUE(waitForPosted()) << "the posted work never came to rest";
    return captioncheck::faults(root);
}

// The overlay sits in the 3D view's scene, outside the window's children.
template <typename T> T* findWidget()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w))
            return t;
    return nullptr;
}

std::string report(const QStringList& faults, const char* where)
{
    return (QStringLiteral("%1:\n  ").arg(QLatin1String(where)) + faults.join(QStringLiteral("\n  "))).toStdString();
}

class CaptionLayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // The program's style, as its application object sets it.
        if (!dynamic_cast<ScaledIndicatorStyle*>(QApplication::style()))
            QApplication::setStyle(new ScaledIndicatorStyle);
        fakegraph::reset();
        fakegraph::State& g = fakegraph::state();
        g.models = g.pickedModels = 1;
        g.holes = 2;
        g.bracketLayers = 2;
        fakeload::state() = fakeload::State();
        ConfigMgr* cfg = ConfigMgr::inst();
        cfg->versionChanged = false;
        cfg->newFile = false;
        cfg->language = GetParam();
        TextMgr::retranslate();
        UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
        UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
        m_window.reset(new MainWindow());
        m_window->show();
        emit GraphMgr::inst()->projStateUpdated();
        emit GraphMgr::inst()->pickedModelChanged();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), lumitest::kWaitMs));
        ASSERT_TRUE(waitForPosted());
    }
    void TearDown() override
    {
        m_window.reset();
        ConfigMgr::inst()->language = "en_US";
        TextMgr::retranslate();
    }

    // Opens each model tool's panel with clicks on its button, as a user does.
    void checkEditPanels(EditMenu* menu, const QString& where, QStringList& faults)
    {
        for (int t = 0; t < EditMenu::ToolCount; ++t) {
            const auto tool = static_cast<EditMenu::Tool>(t);
            EditDlg* dlg = menu->dlg(tool);
            ImgExpandBtn* btn = menu->btn(tool);
            if (!dlg || !btn->isEnabled())
                continue;
            // The first click selects the tool, the next opens its panel.
            if (!btn->isChecked()) {
                QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(10, 10));
                EXPECT_TRUE(waitFor([btn] { return btn->isChecked(); })) << where.toStdString() << " tool " << t;
            }
            if (!dlg->isVisible())
                QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(10, 10));
            EXPECT_TRUE(waitFor([dlg] { return dlg->isVisible(); })) << where.toStdString() << " panel " << t;
            for (const QString& f : settledFaults(menu->parentWidget()))
                faults << where + QStringLiteral(" panel %1: ").arg(t) + f;
        }
    }

    std::unique_ptr<MainWindow> m_window;
};

TEST_P(CaptionLayoutTest, CaptionsFitAtEveryFontSize)
{
    if (QLatin1String(GetParam()) == QLatin1String("de_DE"))
        ASSERT_EQ(TextMgr::text(TxtMove), QStringLiteral("Verschieben")) << "the German catalogue is loaded";
    UiStateMgr* ui = UiStateMgr::inst();
    OverlayMenu* overlay = findWidget<OverlayMenu>();
    ASSERT_NE(overlay, nullptr);
    EditMenu* editMenu = overlay->findChild<EditMenu*>();
    ASSERT_NE(editMenu, nullptr);
    QStringList faults;
    for (FontSize size : {FontSizeSmall, FontSizeMedium, FontSizeLarge}) {
        ConfigMgr::inst()->fontSize = size;
        ui->setFontSize(size, nullptr);
        ASSERT_TRUE(waitForPosted());
        // The smallest window the font size allows, as on a small screen.
        const QSize smallest = m_window->minimumSize();
        m_window->resize(smallest);
        ASSERT_TRUE(waitFor([&] { return m_window->size() == smallest; }));
        const QString at = QStringLiteral("%1 font %2").arg(QLatin1String(GetParam())).arg(int(size));
        for (int mode : {0, 1, 3, 4, 5, 6}) {
            ui->setUiMode(static_cast<UiMode>(mode), nullptr);
            emit GraphMgr::inst()->projStateUpdated();
            for (QWidget* root : {static_cast<QWidget*>(m_window.get()), static_cast<QWidget*>(overlay)})
                for (const QString& f : settledFaults(root))
                    faults << at + QStringLiteral(" mode %1: ").arg(mode) + f;
        }
        ui->setUiMode(UiModeModel, nullptr);
        ASSERT_TRUE(waitForPosted());
        checkEditPanels(editMenu, at, faults);

        // The upload progress in the status bar, at a long speed figure.
        StatusBar* bar = overlay->findChild<StatusBar*>();
        ASSERT_NE(bar, nullptr);
        bar->onTaskUpdated(nullptr, TaskStatus{42, TaskStartPrint::progressText(7555.5f)});
        const QString progress = TaskStartPrint::progressText(7555.5f);
        const bool shown = waitFor([&] {
            for (QLabel* l : bar->findChildren<QLabel*>())
                if (l->text() == progress && l->isVisible())
                    return true;
            return false;
        });
        EXPECT_TRUE(shown) << at.toStdString() << ": the upload progress is shown";
        for (const QString& f : settledFaults(bar))
            faults << at + QStringLiteral(" upload: ") + f;
        bar->onTaskStoped(nullptr);

        for (QDialog* dlg : {static_cast<QDialog*>(m_window->findChild<MSelectDlg*>()),
                 static_cast<QDialog*>(m_window->findChild<SliceDlgDLP*>())}) {
            ASSERT_NE(dlg, nullptr);
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg, lumitest::kWaitMs));
            for (const QString& f : settledFaults(dlg))
                faults << at + QStringLiteral(" %1: ").arg(QLatin1String(dlg->metaObject()->className())) + f;
            dlg->hide();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << report(faults, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionLayoutTest, ::testing::Values("en_US", "de_DE"));

TEST(CaptionCheck, FindsClippedAndCrossingCaptionsAndPassesFittingOnes)
{
    QWidget window;
    window.resize(400, 300);
    auto* fits = new QLabel("Load", &window);
    fits->setGeometry(0, 0, 100, 30);
    auto* cut = new QLabel("Machine Type:", &window);
    cut->setGeometry(0, 40, 20, 30);
    auto* a = new QLabel("Split Holes", &window);
    auto* b = new QLabel("Clear Holes", &window);
    a->setGeometry(0, 100, 150, 30);
    b->setGeometry(50, 100, 150, 30);
    auto* spin = new QSpinBox(&window);
    spin->setRange(0, 12000);
    spin->setGeometry(0, 200, 40, 30);
    auto* button = new QPushButton("Maximun", &window);
    button->setGeometry(200, 200, 20, 30);
    // A caption that fits its own box but lies partly outside its parent.
    auto* box = new QWidget(&window);
    box->setGeometry(250, 0, 60, 40);
    auto* outside = new QLabel("Layers", box);
    outside->setGeometry(0, 20, 60, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, lumitest::kWaitMs));
    // Every fault planted above is found, the fitting caption never.
    QString found;
    EXPECT_TRUE(waitFor([&] { return (found = captioncheck::faults(&window).join('\n')).count('\n') >= 4; }));
    EXPECT_FALSE(found.contains("\"Load\"")) << found.toStdString();
    EXPECT_TRUE(found.contains("\"Machine Type:\" 20x30: text needs")) << found.toStdString();
    EXPECT_TRUE(found.contains("\"Split Holes\" 150x30 overlaps QLabel '' \"Clear Holes\"")) << found.toStdString();
    EXPECT_TRUE(found.contains("\"12000\" 40x30: value needs")) << found.toStdString();
    EXPECT_TRUE(found.contains("\"Maximun\" 20x30: text needs")) << found.toStdString();
    EXPECT_TRUE(found.contains("\"Layers\" 60x30 is cut off by its parent QWidget '' 60x40")) << found.toStdString();
}

// Captions added to a full row: they are shown and the row squeezes them only
// when the posted work runs, so the first look finds nothing wrong. The judge
// of the checks above sees the squeezed captions.
TEST(CaptionCheck, JudgesTheRowOnceItsPostedLayoutRan)
{
    QWidget window;
    window.setFixedSize(150, 40);
    auto* row = new QHBoxLayout(&window);
    row->addWidget(new QLabel("Load"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, lumitest::kWaitMs));
    ASSERT_TRUE(settledFaults(&window).isEmpty());
    row->addWidget(new QLabel("Machine Type:"));
    row->addWidget(new QLabel("Split Holes"));
    ASSERT_TRUE(captioncheck::faults(&window).isEmpty()) << "nothing laid out yet";
    const QString found = settledFaults(&window).join('\n');
    EXPECT_TRUE(found.contains("\"Machine Type:\"")) << found.toStdString();
    EXPECT_TRUE(found.contains("\"Split Holes\"")) << found.toStdString();
}

} // namespace

namespace {

// The area the text of a caption takes, in the coordinates of `root`.
QRect textArea(QLabel* label, QWidget* root)
{
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect inner = label->contentsRect();
    const QRect r = QFontMetrics(label->font()).boundingRect(inner, int(label->alignment()) | wrap, label->text());
    return QRect(label->mapTo(root, r.topLeft()), r.size());
}

} // namespace

// The captions under neighbouring buttons of the overlay, in every language
// and font size and in every mode with a row of buttons: side by side they
// keep a clear gap, a line's height at the least, and never read as one
// phrase.
TEST(CaptionGapTest, NeighbouringButtonCaptionsStandApart)
{
    fakegraph::reset();
    fakegraph::State& g = fakegraph::state();
    g.models = g.pickedModels = 1;
    g.holes = 2;
    g.bracketLayers = 2;
    fakeload::state() = fakeload::State();
    ConfigMgr* cfg = ConfigMgr::inst();
    cfg->versionChanged = false;
    cfg->newFile = false;
    UiStateMgr* ui = UiStateMgr::inst();
    ui->setUiMode(UiModeModel, nullptr);
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, lumitest::kWaitMs));
    OverlayMenu* overlay = findWidget<OverlayMenu>();
    ASSERT_NE(overlay, nullptr);

    const char* languages[] = {"en_US", "ar_AE", "cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT",
                               "ja_JP", "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW"};
    QStringList faults;
    for (const char* language : languages) {
        cfg->language = language;
        TextMgr::retranslate();
        for (FontSize size : {FontSizeSmall, FontSizeMedium, FontSizeLarge}) {
            cfg->fontSize = size;
            ui->setFontSize(size, nullptr);
            ASSERT_TRUE(waitForPosted());
            const QSize smallest = window.minimumSize();
            window.resize(smallest);
            ASSERT_TRUE(waitFor([&] { return window.size() == smallest; }));
            for (int mode : {0, 1, 3, 4, 5, 6}) {
                ui->setUiMode(static_cast<UiMode>(mode), nullptr);
                emit GraphMgr::inst()->projStateUpdated();
                auto tooClose = [&] {
                    QStringList out;
                    QList<QLabel*> captions;
                    for (QLabel* l : overlay->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                        if (l->isVisible() && !l->text().isEmpty())
                            captions << l;
                    for (QLabel* a : captions)
                        for (QLabel* b : captions) {
                            const QRect ra = textArea(a, overlay), rb = textArea(b, overlay);
                            // b to the right of a, on the same row.
                            if (a == b || rb.left() < ra.left() || rb.top() > ra.bottom() || ra.top() > rb.bottom())
                                continue;
                            const int gap = rb.left() - ra.right() - 1;
                            const int need = QFontMetrics(a->font()).height();
                            if (gap < need)
                                out << QStringLiteral("%1 font %2 mode %3: \"%4\" and \"%5\" %6 px apart, %7 needed")
                                           .arg(QLatin1String(language)).arg(int(size)).arg(mode)
                                           .arg(a->text(), b->text()).arg(gap).arg(need);
                        }
                    return out;
                };
                // Judged once the overlay's layout for the mode has run.
                EXPECT_TRUE(waitForPosted()) << language << " font " << size << " mode " << mode;
                faults << tooClose();
            }
        }
    }
    ui->setUiMode(UiModeModel, nullptr);
    cfg->language = "en_US";
    TextMgr::retranslate();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

namespace {

// The darkest grey in the caption's drawing: its text.
int darkestGrey(QLabel* label)
{
    const QImage image = label->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

// Scale and Cut, disabled while the picked model has supports, and Cut for an
// SLC model: their captions stay readable (darker than the platform's faint
// disabled text, lighter than an enabled caption), and the tool tip says why
// only where the program has a text for it.
TEST(DisabledToolTest, CaptionsStayReadableAndTheTipSaysWhyWhereItCan)
{
    fakegraph::reset();
    fakegraph::State& g = fakegraph::state();
    g.models = g.pickedModels = 1;
    g.pickedModelSupports = 3;
    ConfigMgr::inst()->versionChanged = false;
    ConfigMgr::inst()->newFile = false;
    UiStateMgr::inst()->setUiMode(UiModeModel, nullptr);
    UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);
    MainWindow window;
    window.show();
    emit GraphMgr::inst()->pickedModelChanged();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, lumitest::kWaitMs));
    EditMenu* menu = findWidget<OverlayMenu>()->findChild<EditMenu*>();
    ASSERT_NE(menu, nullptr);
    auto caption = [menu](EditMenu::Tool tool) {
        QLabel* found = nullptr;
        for (QLabel* l : menu->findChildren<QLabel*>())
            if (l->text() == TextMgr::text(tool == EditMenu::ToolScale ? TxtScale : tool == EditMenu::ToolCut ? TxtCut : TxtMove))
                found = l;
        return found;
    };
    ASSERT_TRUE(waitFor([menu] { return menu->btn(EditMenu::ToolMove)->isEnabled(); }));
    ASSERT_TRUE(waitForPosted());
    ASSERT_FALSE(menu->btn(EditMenu::ToolScale)->isEnabled());
    ASSERT_FALSE(menu->btn(EditMenu::ToolCut)->isEnabled());
    const int enabled = darkestGrey(caption(EditMenu::ToolMove));
    for (EditMenu::Tool tool : {EditMenu::ToolScale, EditMenu::ToolCut}) {
        QLabel* label = caption(tool);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isEnabled());
        const int grey = darkestGrey(label);
        EXPECT_LE(grey, 140) << "readable over the light view";
        EXPECT_GT(grey, enabled + 40) << "still looks disabled";
        // No text of the program says why: the plain (empty) tip.
        EXPECT_TRUE(menu->btn(tool)->toolTip().isEmpty()) << tool;
    }

    g.pickedModelSupports = 0;
    g.pickedList = graph::ModelPtrs(1);
    g.pickedSlc = 1;
    emit GraphMgr::inst()->pickedModelChanged();
    EXPECT_TRUE(waitFor([menu] { return menu->btn(EditMenu::ToolScale)->isEnabled(); }));
    EXPECT_TRUE(menu->btn(EditMenu::ToolScale)->toolTip().isEmpty());
    EXPECT_FALSE(menu->btn(EditMenu::ToolCut)->isEnabled());
    EXPECT_EQ(menu->btn(EditMenu::ToolCut)->toolTip(), TextMgr::text(TxtUnsupportedFileType));
    fakegraph::reset();
}
