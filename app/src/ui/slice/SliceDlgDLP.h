// The slicing dialog: the slice settings form in the option-dialog frame.
// OK checks the scene against the machine, asks for the print file and
// starts the run through the slicing driver; Import... and Export... exchange
// the form's values with a profile file.
#pragma once

#include "ui/widgets/ConfigDlg.h"

#include <QString>

class SliceCfgWgtDLP;

class SliceDlgDLP : public ConfigDlg {
    Q_OBJECT
public:
    explicit SliceDlgDLP(QWidget* parent);

    SliceCfgWgtDLP* form() const { return m_form; }

public slots:
    int exec() override;
    void onApply();
    void onConfigChanged();
    void onMachineIdChanged();
    void onOk();
    void onImport();
    void onExport();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The critical box of a failed start, over the main window (tests
    // replace it).
    virtual void critical(const QString& title, const QString& text);

private:
    // Yes to a question of text `id` titled "Information".
    bool confirm(int id);
    void fitSizes();

    SliceCfgWgtDLP* m_form;
    QString m_outputFile;
    bool m_needResize = true;
};
