// The preferences: language, font size, the update check at start-up,
// automatic layout of imported models and merging of opened projects, all
// kept in the settings group general_.
#pragma once

#include "ui/widgets/ConfigDlg.h"

#include <functional>

class QComboBox;
class QLabel;
class QTabWidget;

class PrefDlg : public ConfigDlg {
    Q_OBJECT
public:
    explicit PrefDlg(QWidget* parent);

    void translate();

    // Applies a new font size to the whole program (level, origin). The UI
    // state manager owns that; whoever builds it installs its setter here.
    // Without one the level is only stored.
    using FontSizeSetter = std::function<void(int, QObject*)>;
    void setFontSizeSetter(FontSizeSetter setter) { m_setFontSize = std::move(setter); }

public slots:
    int exec() override;
    void onOk();
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QTabWidget* m_tabs;
    QWidget* m_generalPage;
    QLabel* m_languageLabel;
    QComboBox* m_language;
    QLabel* m_fontSizeLabel;
    QComboBox* m_fontSize;
    QLabel* m_checkUpdateLabel;
    QComboBox* m_checkUpdate;
    QWidget* m_printPage;
    QLabel* m_autoLayoutLabel;
    QComboBox* m_autoLayout;
    QLabel* m_mergeProjectLabel;
    QComboBox* m_mergeProject;

private:
    void setupLayout();
    void connectEvent();

    FontSizeSetter m_setFontSize;
};
