// lumi_program_shots: takes the pictures of the step guide and of the user
// guide from the program's own window, with the example model loaded, in one
// language. It must run from the program folder of the build (bin/, beside
// data/, engine/ and example/) on an X server with OpenGL; tools/shots/
// take-shots.sh runs it under a private virtual X server for every language
// with pictures and is the one command to retake them.
//
//   lumi_program_shots --lang de_DE --wizard DIR --guide DIR [--engine-config INI]
//
// --wizard DIR writes DIR/1_<lang>.png .. 3_<lang>.png, --guide DIR writes
// the user guide's pictures (DIR/<name>.png); either may be left out. With
// --engine-config INI the guide also gets the print-file preview of the
// example, sliced by the engine with that configuration.
#include "ShotDriver.h"
#include "WizardCards.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/PathMgr.h"
#include "back/printing/SceneModelSource.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/start/Application.h"
#include "ui/edit/EditMenu.h"
#include "ui/view/GraphicsView.h"
#include "ui/widgets/ImgExpandBtn.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/mainwnd/MainWindow.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/overlay/WizardMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QMenu>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Reads the option buttons of the tool menus, which the overlay keeps to
// itself.
struct OverlayPeek : OverlayMenu {
    static ImgPushBtn* OverlayMenu::*supportOpt() { return &OverlayPeek::m_supportOptBtn; }
    static ImgPushBtn* OverlayMenu::*holeOpt() { return &OverlayPeek::m_holeOptBtn; }
};

struct Options {
    QString lang = QStringLiteral("en_US");
    QString wizardDir;
    QString guideDir;
    QString engineConfig;  // an engine configuration for the print-file preview
};

bool parse(const QStringList& args, Options* out)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i + 1 >= args.size())
            return false;
        if (a == QLatin1String("--lang"))
            out->lang = args[++i];
        else if (a == QLatin1String("--wizard"))
            out->wizardDir = args[++i];
        else if (a == QLatin1String("--guide"))
            out->guideDir = args[++i];
        else if (a == QLatin1String("--engine-config"))
            out->engineConfig = args[++i];
        else
            return false;
    }
    return true;
}

template <class T>
T* findWidget()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

class Shooter {
public:
    Shooter(MainWindow& window, const Options& options)
        : m_window(window), m_options(options), m_overlay(findWidget<OverlayMenu>()),
          m_view(findWidget<GraphicsView>())
    {
    }

    bool ready() const { return m_overlay && m_view; }

    void wizard()
    {
        const QImage window = shots::grabOnScreen(&m_window);
        shots::WizardSources from;
        from.window = window;
        from.leftBtns = toWindow(m_overlay->getLeftBtnsRect());
        from.topBtns = toWindow(m_overlay->getTopBtnsRect());
        // The captions as the program laid them out: the tool menu's
        // visible labels (its panels are closed) and those of the top buttons.
        const EditMenu* edit = m_overlay->findChild<EditMenu*>();
        for (const QLabel* label : m_overlay->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const shots::Caption c = shots::captionOf(label, inWindow(label, shots::captionArea(label)));
            if (edit->isAncestorOf(label))
                from.toolCaptions << c;
            else if (from.topBtns.intersects(c.rect))
                from.topCaptions << c;
        }
        from.view = QRect(m_view->mapTo(&m_window, QPoint(0, 0)), m_view->size());
        for (int step = 1; step <= 3; ++step) {
            QStringList cut;
            const QImage card = shots::wizardCard(step, m_options.lang, from, &cut);
            if (!cut.isEmpty()) {
                for (const QString& why : cut)
                    std::fprintf(stderr, "shots: step %d (%s): %s\n", step, qPrintable(m_options.lang), qPrintable(why));
                std::fprintf(stderr, "shots: the step guide's pictures were not written\n");
                std::exit(1);
            }
            shots::save(card, QDir(m_options.wizardDir).filePath(QStringLiteral("%1_%2.png").arg(step).arg(m_options.lang)));
        }
    }

    void guide()
    {
        GraphMgr* graph = GraphMgr::inst();
        UiStateMgr* ui = UiStateMgr::inst();
        EditMenu* edit = m_overlay->findChild<EditMenu*>();

        // The step guide over the window, at its first step.
        if (WizardMenu* steps = findWidget<WizardMenu>()) {
            steps->setCurrentIndex(1);
            shots::settle(800);
            saveGuide("step-guide", shots::grabOnScreen(&m_window));
            steps->setCurrentIndex(0);
            shots::settle(300);
        }

        graph->pickAll();
        shots::settle(500);
        QImage window = shots::grabOnScreen(&m_window);
        shots::markControls(window, toWindow(m_overlay->getTopBtnsRect()).adjusted(-4, -4, 4, 4),
                            toWindow(m_overlay->getTopBtnsRect()).bottomRight() + QPoint(60, 50));
        saveGuide("window", window);

        const struct { EditMenu::Tool tool; const char* name; } tools[] = {
            {EditMenu::ToolMove, "move"}, {EditMenu::ToolRotate, "rotate"},
            {EditMenu::ToolScale, "scale"}, {EditMenu::ToolCut, "cut"}};
        for (const auto& t : tools) {
            openPanel(edit, t.tool);
            saveGuide(t.name, shots::grabOnScreen(&m_window));
        }
        openPanel(edit, EditMenu::ToolView);
        closePanel(edit, EditMenu::ToolView);

        saveGuide("autolayout", shots::grabModal([this] { trigger("autoLayout"); }));
        saveGuide("preferences", shots::grabModal([this] { trigger("preferences"); }));
        saveGuide("connect", shots::grabModal([this] { trigger("connect"); }));
        saveGuide("slice", shots::grabModal([this] { trigger("print"); }));
        saveGuide("shell", shots::grabModal([this] { trigger("extractShell"); }));

        // Lifted off the plate, so that the cube needs supports under it.
        graph->pickAll();
        graph->movePickedModel(0.f, 0.f, 6.f);
        shots::waitIdle();
        ui->setUiMode(UiModeSupport, nullptr);
        shots::settle(500);
        graph->pickAll();
        m_overlay->onAutoSupport();
        if (!shots::waitIdle())
            std::fprintf(stderr, "shots: the support job did not finish\n");
        shots::settle(800);
        saveGuide("support", shots::grabOnScreen(&m_window));
        saveGuide("support-options", shots::grabModal([this] { (m_overlay->*OverlayPeek::supportOpt())->click(); }));
        ui->setUiMode(UiModeModel, nullptr);
        shots::settle(500);

        ui->setUiMode(UiModeHole, nullptr);
        shots::settle(800);
        saveGuide("hole", shots::grabOnScreen(&m_window));
        saveGuide("hole-options", shots::grabModal([this] { (m_overlay->*OverlayPeek::holeOpt())->click(); }));
        ui->setUiMode(UiModeModel, nullptr);
        shots::settle(500);
        if (!m_options.engineConfig.isEmpty())
            printFilePreview();
    }

    // The example sliced by the engine into a jxs print file, opened in the
    // print-file preview.
    void printFilePreview()
    {
        const QString jxs = QDir(PathMgr::inst()->tempDir()).filePath(QStringLiteral("cube10.jxs"));
        const QString model = QDir(PathMgr::inst()->exampleDir()).filePath(QStringLiteral("cube10.stl"));
        // The print file carries two thumbnails: the 3D view, made small.
        const QImage view = shots::grabOnScreen(m_view);
        const QString small = QDir(PathMgr::inst()->tempDir()).filePath(QStringLiteral("cube10-small.png"));
        const QString normal = QDir(PathMgr::inst()->tempDir()).filePath(QStringLiteral("cube10-normal.png"));
        shots::save(view.scaled(120, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation), small);
        shots::save(view.scaled(320, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation), normal);
        QProcess engine;
        engine.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qvslicer-dlp")),
                     {QStringLiteral("--config"), m_options.engineConfig, QStringLiteral("--jxs"), jxs,
                      QStringLiteral("--small-thumb"), small, QStringLiteral("--normal-thumb"), normal,
                      QStringLiteral("--model"), QStringLiteral("file:") + model});
        if (!engine.waitForFinished(120000) || engine.exitCode() != 0 || !QFileInfo::exists(jxs)) {
            std::fprintf(stderr, "shots: the engine did not write %s\n", qPrintable(jxs));
            std::exit(1);
        }
        if (!LoadDlgMgr::inst()->loadFile(jxs, false) || !shots::waitIdle()) {
            std::fprintf(stderr, "shots: could not open %s\n", qPrintable(jxs));
            std::exit(1);
        }
        shots::settle(1500);
        saveGuide("preview", shots::grabOnScreen(&m_window));
    }

private:
    QRect toWindow(const QRect& inView) const
    {
        return shots::mapRect(m_view->viewport(), inView, &m_window);
    }

    // A rectangle of a widget of the tool menu, which floats in the 3D
    // view's scene: through the menu's own position into the view, then into
    // the window.
    QRect inWindow(const QWidget* w, const QRect& r) const
    {
        return toWindow(QRect(w->mapTo(m_overlay, r.topLeft()) + m_overlay->pos(), r.size()));
    }

    void trigger(const char* action)
    {
        // The menus' actions have no parent: look for them in the menus.
        for (QMenu* menu : m_window.findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String(action)) {
                    a->trigger();
                    return;
                }
        std::fprintf(stderr, "shots: no action %s\n", action);
    }

    // The first click selects the tool, the second opens its panel.
    void openPanel(EditMenu* edit, EditMenu::Tool tool)
    {
        ImgExpandBtn* b = edit->btn(tool);
        if (!b->isChecked()) {
            b->click();
            shots::settle(200);
        }
        if (!b->isExpanded())
            b->click();
        shots::settle(600);
    }

    void closePanel(EditMenu* edit, EditMenu::Tool tool)
    {
        ImgExpandBtn* b = edit->btn(tool);
        if (b->isExpanded())
            b->click();
        shots::settle(300);
    }

    void saveGuide(const char* name, const QImage& image)
    {
        shots::save(image, QDir(m_options.guideDir).filePath(QStringLiteral("%1.png").arg(QLatin1String(name))));
    }

    MainWindow& m_window;
    const Options& m_options;
    OverlayMenu* m_overlay;
    GraphicsView* m_view;
};

} // namespace

int main(int argc, char** argv)
{
    // Started as the program starts (app/src/main.cpp): the program's
    // application object installs the style that lays the controls out
    // (indicators that grow with the font), so the pictures show the same
    // layout. The program's tool-tip filter changes no layout.
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    Application app(argc, argv);
    Options options;
    if (!parse(app.arguments(), &options)) {
        std::fprintf(stderr, "usage: lumi_program_shots [--lang CODE] [--wizard DIR] [--guide DIR] [--engine-config INI]\n");
        return 2;
    }

    // The language and a start like any later one: no machine choice and no
    // step guide over the window.
    ConfigMgr* config = ConfigMgr::inst();
    config->language = options.lang;
    config->versionChanged = false;
    config->newFile = false;
    TextMgr::retranslate();
    // The smallest font size, whatever the screen's DPI: the step guide
    // shows its pictures at their own size there and scales them with the
    // larger sizes, as the window's controls.
    config->fontSize = FontSizeSmall;
    UiStateMgr::inst()->setFontSize(FontSizeSmall, nullptr);

    MainWindow window;
    SceneModelSource::install();
    window.move(0, 0);
    window.show();
    window.resize(1120, 720);
    shots::BoxAnswerer boxes;
    shots::settle(1500);

    const QString model = QDir(PathMgr::inst()->exampleDir()).filePath(QStringLiteral("cube10.stl"));
    if (!LoadDlgMgr::inst()->loadFile(model, false) || !shots::waitIdle() || GraphMgr::inst()->getModelCnt() < 1) {
        std::fprintf(stderr, "shots: could not open %s\n", qPrintable(model));
        return 1;
    }
    // Closer to the small example model: a zoom about its place on the plate
    // (window points count y upwards).
    if (GraphicsView* view = findWidget<GraphicsView>())
        GraphMgr::inst()->mouseScale(view->width() / 2, view->height() / 5, 1.8f);
    shots::settle(1000);

    Shooter shooter(window, options);
    if (!shooter.ready()) {
        std::fprintf(stderr, "shots: the tool menu or the 3D view was not found\n");
        return 1;
    }
    if (!options.wizardDir.isEmpty())
        shooter.wizard();
    if (!options.guideDir.isEmpty())
        shooter.guide();
    // Left without the window's close, which would ask to save the scene;
    // the task and printer threads end with the process.
    std::fflush(stdout);
    std::quick_exit(0);
}
