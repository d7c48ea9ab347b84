#include "ui/status/StatusBar.h"

#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskLoadFile.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSaveFile.h"
#include "back/printing/TaskSlice.h"
#include "base/TextMgr.h"
#include "base/Pictures.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/MessageTurn.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/status/MStatusBtn.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/status/TaskAbortMgr.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <typeinfo>

StatusBar::StatusBar(QWidget* panel)
    : OverlayDlg(QColor(15, 100, 180, 255)),
      m_message(new QLabel(UiStateMgr::inst()->machine() ? UiStateMgr::inst()->machine()->name : QString())),
      m_progress(new ProgressBar(nullptr)),
      m_abortBtn(new QPushButton),
      m_mstatusBtn(new MStatusBtn(panel)),
      m_tipLabel(new QLabel),
      m_folderLink(new LinkLabel(QString(), nullptr)),
      m_tipCloseBtn((initAppResources(), new ImgPushBtn(24, 24, picturePath(Pic::StatusTipClose),
                                                        picturePath(Pic::StatusTipClose, PicPress),
                                                        picturePath(Pic::StatusTipClose, PicHover),
                                                        picturePath(Pic::StatusTipClose, PicDisable))))
{
    m_message->setObjectName(QStringLiteral("message"));
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setStyleSheet("color:#FFFFFF");
    m_folderLink->setStyleSheet("text-decoration:underline; color:#99ddff");
    translate();
    setupLayout();
    connectEvent();
    UiStateMgr* state = UiStateMgr::inst();
    onFontSizeChanged(state->fontSize(), state->fontPixels());
    setTipVisible(false);
}

void StatusBar::translate()
{
    m_abortBtn->setText(TextMgr::text(TxtAbort101));
    m_folderLink->setText(TextMgr::text(TxtOpenFolder));
    if (m_tipTextId != -1)
        m_tipLabel->setText(TextMgr::text(static_cast<TextId>(m_tipTextId)));
}

void StatusBar::setupLayout()
{
    m_progress->hide();
    m_abortBtn->hide();
    auto* tip = new QHBoxLayout;
    tip->setSpacing(0);
    tip->setContentsMargins(0, 0, 0, 0);
    tip->addWidget(m_tipLabel);
    tip->addWidget(m_folderLink);
    tip->addWidget(m_tipCloseBtn);
    auto* bar = new QHBoxLayout(this);
    bar->setContentsMargins(10, 0, 10, 0);
    // The message takes the free width, whatever its text asks for, and
    // fitMessage() sizes its font to that width.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_message->installEventFilter(this);
    bar->addWidget(m_message, 1);
    bar->addLayout(tip);
    bar->addWidget(m_progress);
    bar->addWidget(m_abortBtn);
    bar->addSpacerItem(new QSpacerItem(4, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    bar->addWidget(m_mstatusBtn);
}

void StatusBar::connectEvent()
{
    // The guard's answer is not needed here: the task signals that follow
    // change the bar.
    connect(m_abortBtn, &QPushButton::clicked, TaskAbortMgr::inst(), [] { TaskAbortMgr::inst()->abortAll(); });
    connect(m_tipCloseBtn, &ImgPushBtn::clicked, this, [this] { setTipVisible(false); });
    TaskMgr* tasks = TaskMgr::inst();
    connect(tasks, &TaskMgr::taskErrored, this, &StatusBar::onTaskErrored);
    connect(tasks, &TaskMgr::taskStarted, this, &StatusBar::onTaskStarted);
    connect(tasks, &TaskMgr::taskStoped, this, &StatusBar::onTaskStoped);
    connect(tasks, &TaskMgr::taskFinished, this, &StatusBar::onTaskFinished);
    connect(tasks, &TaskMgr::taskUpdated, this, &StatusBar::onTaskUpdated);
    UiStateMgr* state = UiStateMgr::inst();
    connect(state, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    connect(state, &UiStateMgr::machineIdChanged, this, [this](int id, QObject*) { onMachineChanged(id); });
    connect(state, &UiStateMgr::uiModeChanged, this, &StatusBar::onUiModeChanged);
    connect(GraphMgr::inst(), &GraphMgr::projectNewed, this, [this] {
        if (isEnabled())
            setTipVisible(false);
    });
}

void StatusBar::setTipVisible(bool visible)
{
    m_tipLabel->setVisible(visible);
    m_folderLink->setVisible(visible);
    m_tipCloseBtn->setVisible(visible);
}

void StatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    OverlayDlg::changeEvent(event);
}

namespace {

// A widget in a view's scene (through the proxy of its outermost widget)
// keeps its own enabled state when the view is disabled; the view's state is
// what tells whether the user sees it. True for a widget in no scene.
bool inEnabledView(const QWidget* widget)
{
    const QWidget* outer = widget;
    while (outer->parentWidget())
        outer = outer->parentWidget();
    const QGraphicsProxyWidget* proxy = outer->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
        return true;
    for (const QGraphicsView* view : proxy->scene()->views())
        if (view->isEnabled())
            return true;
    return false;
}

} // namespace

void StatusBar::showError(const QString& text)
{
    MessageTurn::wait();
    QMessageBox::critical(QApplication::activeWindow(), TextMgr::text(TxtError10), text, QMessageBox::Ok);
}

void StatusBar::onTaskStarted(TaskBase* task)
{
    if (!isEnabled() || !task)
        return;
    m_message->setText(task->description());
    fitMessage();
    m_abortBtn->setVisible(task->canAbort());
    update();
}

void StatusBar::onTaskUpdated(TaskBase*, TaskStatus status)
{
    if (!isEnabled())
        return;
    // A hidden bar shows no progress, whatever value it kept from an earlier
    // task: only a shown one with the same value makes the update a repeat.
    if (m_message->text() == status.text && !m_progress->isHidden() && m_progress->value() == status.progress)
        return;
    m_message->setText(status.text);
    fitMessage();
    if (status.progress >= 0) {
        setTipVisible(false);
        m_progress->show();
        m_progress->setValue(status.progress);
    }
    update();
}

void StatusBar::onTaskStoped(TaskBase*)
{
    if (!isEnabled())
        return;
    const DatMachine* machine = UiStateMgr::inst()->machine();
    m_message->setText(machine ? machine->name : QString());
    fitMessage();
    m_progress->hide();
    m_abortBtn->hide();
    update();
}

void StatusBar::onTaskErrored(TaskBase*, TaskError error)
{
    // Both bars hear every task; only the one of the view the user sees
    // shows the box, so one error is never reported twice (the bar over the
    // 3D view stays enabled while the print-file preview replaces that view).
    if (!isEnabled() || !inEnabledView(this))
        return;
    showError(error.text);
}

void StatusBar::onTaskFinished(TaskBase* task)
{
    if (!isEnabled())
        return;
    QString folder;
    m_tipTextId = -1;
    if (task && typeid(*task) == typeid(TaskSlice)) {
        auto* slice = static_cast<TaskSlice*>(task);
        // A preview run shows its tip after the result has been loaded.
        if (!slice->isPreview()) {
            m_tipTextId = TxtSliceSuccess;
            folder = QFileInfo(slice->outputFile()).absolutePath();
        }
    } else if (task && typeid(*task) == typeid(TaskSaveFile)) {
        m_tipTextId = TxtSaveSuccess;
        folder = QFileInfo(static_cast<TaskSaveFile*>(task)->outputFile()).absolutePath();
    } else if (task && typeid(*task) == typeid(TaskLoadFile)) {
        // The load of a slicing result for preview; other loads show nothing.
        auto* load = static_cast<TaskLoadFile*>(task);
        if (load->isPreview() && !load->fileList().isEmpty()) {
            m_tipTextId = TxtSliceSuccess;
            folder = QFileInfo(load->fileList().first()).absolutePath();
        }
    }
    if (!folder.isEmpty() && m_tipTextId != -1) {
        // From the local path, so an absolute path gives "file:///folder".
        m_folderLink->setUrl(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded));
        m_tipLabel->setText(TextMgr::text(static_cast<TextId>(m_tipTextId)));
        setTipVisible(true);
    } else {
        setTipVisible(false);
    }
}

void StatusBar::onMachineChanged(int machineId)
{
    if (!isEnabled())
        return;
    m_message->setText(DataMgr::machine(machineId).name);
    fitMessage();
}

void StatusBar::onFontSizeChanged(int fontSize, const int* pixels)
{
    if (!isEnabled())
        return;
    setFixedHeight(fontSize == 0 ? 48 : fontSize == 1 ? 72 : 96);
    m_progress->setFixedWidth(fontSize == 0 ? 220 : fontSize == 1 ? 330 : 440);
    if (pixels) {
        // The tip is set in the menu's text size by the bar itself: the bar
        // of the print-file preview has no menu around it to give one.
        const QString tipSize = QStringLiteral("font-size:%1px; ").arg(pixels[0]);
        m_tipLabel->setStyleSheet(tipSize + QStringLiteral("color:#FFFFFF"));
        m_folderLink->setStyleSheet(tipSize + QStringLiteral("text-decoration:underline; color:#99ddff"));
        m_messagePixels = pixels[4];
        m_shownPixels = 0;
        fitMessage();
    }
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_message && event->type() == QEvent::Resize)
        fitMessage();
    return OverlayDlg::eventFilter(watched, event);
}

void StatusBar::fitMessage()
{
    // The font size's pixels while the text fits; a longer text (an upload's
    // with its rate, in a window as narrow as the screen allows) steps the
    // font down until it fits rather than being cut.
    int px = m_messagePixels;
    const int width = m_message->contentsRect().width();
    if (width > 0) {
        QFont font = m_message->font();
        for (; px > kMinMessagePixels; --px) {
            font.setPixelSize(px);
            if (QFontMetrics(font).horizontalAdvance(m_message->text()) <= width)
                break;
        }
    }
    if (px == m_shownPixels)
        return;
    m_shownPixels = px;
    m_message->setStyleSheet(QStringLiteral("font-size:%1px; color:#FFFFFF").arg(px));
}

void StatusBar::onUiModeChanged(int mode, int, QObject*)
{
    if (!isEnabled())
        return;
    if (mode != 2 && !m_tipLabel->isHidden())
        setTipVisible(false);
}
