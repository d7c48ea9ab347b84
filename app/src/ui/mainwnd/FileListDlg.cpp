#include "ui/mainwnd/FileListDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"
#include "ui/widgets/WgtUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

FileListDlg::FileListDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_list(new QListWidget)
{
    initGeometry();
    syncFiles();
    setWindowTitle(TextMgr::text(TxtFileList11));
    (new QVBoxLayout(this))->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &FileListDlg::activateModels);
}

void FileListDlg::setSceneFuncs(ModelsFunc models, ToggleFunc toggle)
{
    m_models = std::move(models);
    m_toggle = std::move(toggle);
    syncFiles();
}

QRect FileListDlg::defaultRect(const QRect& mainWindow, int titleBar, int menuBar, int fontSize)
{
    const QSize size = fontSize == 0 ? QSize(200, 240) : fontSize == 1 ? QSize(300, 360) : QSize(400, 480);
    const int left = mainWindow.x() + mainWindow.width() - 8 - size.width();
    const int top = mainWindow.y() + 2 * titleBar + menuBar + 8;
    return QRect(left, top, size.width(), size.height());
}

bool FileListDlg::onScreen(const QRect& rect, const QVector<QRect>& availableAreas)
{
    for (const QRect& area : availableAreas) {
        if (area.intersects(rect))
            return true;
    }
    return false;
}

void FileListDlg::initGeometry()
{
    const QRect stored = ConfigMgr::inst()->fileListDlgRect;
    QVector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    // A rectangle left on a removed monitor or outside a smaller desktop
    // would open the list out of sight: such a one is placed anew.
    if (!stored.isNull() && onScreen(stored, areas)) {
        setGeometry(stored);
        return;
    }
    QWidget* main = parentWidget();
    QRect mainRect;
    int menuBar = 0;
    if (main) {
        // The window's position with its frame, as the title bar term expects.
        mainRect = QRect(main->pos(), main->size());
        if (auto* window = qobject_cast<QMainWindow*>(main))
            menuBar = window->menuBar()->height();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        mainRect = screen->availableGeometry();
    }
    setGeometry(defaultRect(mainRect, WgtUtils::titleBarHeight(), menuBar, ConfigMgr::inst()->fontSize));
}

void FileListDlg::syncFiles()
{
    m_list->clear();
    if (!m_models)
        return;
    for (const ModelEntry& model : m_models()) {
        auto* item = new QListWidgetItem(model.name, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(model.picked ? Qt::Checked : Qt::Unchecked);
    }
}

void FileListDlg::show()
{
    // Activated first, so a second call brings the open list to the front.
    activateWindow();
    QDialog::show();
}

void FileListDlg::activateModels(QListWidgetItem* item)
{
    if (!item || !m_toggle)
        return;
    // The scene reports the pick change, which rebuilds the list; the item
    // is gone after this call.
    const QString name = item->text();
    const bool picked = item->checkState() == Qt::Checked;
    m_toggle(name, picked);
}

void FileListDlg::closeEvent(QCloseEvent* event)
{
    ConfigMgr::inst()->fileListDlgRect = geometry();
    ConfigMgr::syncHistory();
    QDialog::closeEvent(event);
}

void FileListDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(TextMgr::text(TxtFileList11));
    QDialog::changeEvent(event);
}
