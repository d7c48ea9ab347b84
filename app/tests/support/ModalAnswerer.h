// Answers the modal windows that a call under test opens: every message box
// is recorded (title and text) and answered with the next scripted button
// (Ok when none is left); any other modal dialog goes to a handler that the
// test gives. Polls the active modal widget on a short timer of the GUI
// thread, so nested event loops (exec, message boxes) see it run.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace apptest {

class ModalAnswerer {
public:
    using DialogHandler = std::function<void(QDialog*)>;

    ModalAnswerer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void answer(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    void onDialog(DialogHandler handler)
    {
        m_dialog = std::move(handler);
        m_lastDialog = nullptr;
    }

    QStringList texts;  // message box texts, in order
    QStringList titles; // their titles

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        // A dialog that closed may open again (exec once more): handle it anew.
        if (w != m_lastDialog)
            m_lastDialog = nullptr;
        if (!w)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box->property("apptestAnswered").toBool())
                return;
            box->setProperty("apptestAnswered", true);
            texts << box->text();
            titles << box->windowTitle();
            QMessageBox::StandardButton b = QMessageBox::Ok;
            if (!m_answers.empty()) {
                b = m_answers.front();
                m_answers.pop_front();
            }
            QAbstractButton* button = box->button(b);
            if (!button)
                button = box->buttons().value(0);
            if (button)
                QTimer::singleShot(0, button, [button] { button->click(); });
            return;
        }
        if (auto* dlg = qobject_cast<QDialog*>(w)) {
            if (dlg == m_lastDialog || !m_dialog)
                return;
            m_lastDialog = dlg;
            // Opened again right after it closed: handled anew.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = QObject::connect(dlg, &QDialog::finished, [this, once](int) {
                m_lastDialog = nullptr;
                QObject::disconnect(*once);
            });
            QDialog* d = dlg;
            DialogHandler h = m_dialog;
            QTimer::singleShot(0, d, [h, d] { h(d); });
        }
    }

    QTimer m_timer;
    std::deque<QMessageBox::StandardButton> m_answers;
    DialogHandler m_dialog;
    QPointer<QDialog> m_lastDialog;
};

} // namespace apptest
