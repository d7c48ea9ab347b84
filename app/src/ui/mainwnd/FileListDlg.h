// "File List": a floating list of the scene's models with a check box each;
// the check shows whether the model is picked, clicking it picks or unpicks
// every model of that name.
#pragma once

#include <QDialog>
#include <QVector>

#include <functional>

class QListWidget;
class QListWidgetItem;

class FileListDlg : public QDialog {
    Q_OBJECT
public:
    explicit FileListDlg(QWidget* parent);

    // The scene side, owned by the scene facade, whoever builds it installs
    // these and connects its projStateUpdated and pickedModelChanged signals
    // to syncFiles: the models in scene order (display name, picked) and the
    // pick of every model of a name.
    struct ModelEntry {
        QString name;
        bool picked = false;
    };
    using ModelsFunc = std::function<QVector<ModelEntry>()>;
    using ToggleFunc = std::function<void(const QString&, bool)>;
    void setSceneFuncs(ModelsFunc models, ToggleFunc toggle);

    // The first-start placement at the right edge of the main window (its
    // geometry, the style's title bar and the menu bar heights).
    static QRect defaultRect(const QRect& mainWindow, int titleBar, int menuBar, int fontSize);
    // Whether a stored rectangle still lies on one of the screen areas.
    static bool onScreen(const QRect& rect, const QVector<QRect>& availableAreas);

public slots:
    void show();
    void activateModels(QListWidgetItem* item);
    void syncFiles();

protected:
    void initGeometry();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    QListWidget* m_list;

private:
    ModelsFunc m_models;
    ToggleFunc m_toggle;
};
