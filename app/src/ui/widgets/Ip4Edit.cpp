/*
 * Edits an IPv4 address and port as five small number fields laid out inside one line edit. A
 * field does not know its neighbours: it emits a signal when it is finished or the cursor is about
 * to leave it, and the connections made in the Ip4Edit constructor turn that into a focus change
 * in another field. Text set from code passes the range check of the single fields, and the
 * getters put the address together again from the fields' texts.
 */
#include "ui/widgets/Ip4Edit.h"

#include "ui/widgets/IntValidator.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

_Ip4PartEdit::_Ip4PartEdit(int bottom, int top, QWidget* parent)
    : QLineEdit(parent),
      m_validator(new IntValidator(bottom, top, this)),
      m_top(top),
      m_digits(QString::number(top).size())
{
    setValidator(m_validator);
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    // A top of 255 gives 3 digits and 40 pixels, 65535 gives 5 digits and 64 pixels.
    setMaximumWidth(12 * m_digits + 4);
    connect(this, &QLineEdit::textEdited, this, &_Ip4PartEdit::onTextEdited);
}

void _Ip4PartEdit::setText(const QString& text)
{
    // Empty or non-numeric text clears ok; then, as with a number out of range, the old text
    // stays.
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok && v >= m_validator->bottom() && v <= m_validator->top())
        QLineEdit::setText(text);
}

void _Ip4PartEdit::keyPressEvent(QKeyEvent* event)
{
    // The cursor is looked at before the base class handles the key. Afterwards a Left pressed at
    // position 1 would already stand at 0 and jump to the previous field in the same stroke.
    switch (event->key()) {
    case Qt::Key_Period:
        if (m_advance && !QLineEdit::text().isEmpty())
            emit textFinished();
        break;
    case Qt::Key_Home:
        emit curToHome();
        break;
    case Qt::Key_End:
        emit curToEnd();
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0)
            emit curToPre();
        break;
    case Qt::Key_Right:
        if (cursorPosition() == QLineEdit::text().size())
            emit curToNext();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
    // Whatever the key was, the next "." in this field counts again.
    m_advance = true;
}

void _Ip4PartEdit::onTextEdited(const QString& text)
{
    // Finished when full or when one more digit would exceed the top: for 255 the limit is 25, so
    // 26 moves on at once (260 is too large) while 25 waits for a third digit.
    if (text.size() == m_digits || text.toInt() > m_top / 10)
        emit textFinished();
    m_advance = true;
}

void _Ip4PartEdit::curInHead()
{
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(0);
    m_advance = true;
}

void _Ip4PartEdit::curInLast()
{
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(QLineEdit::text().size());
    m_advance = true;
}

void _Ip4PartEdit::select()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_advance = false;
}

Ip4Edit::Ip4Edit(const QString& address, const QString& port, QWidget* parent)
    : QLineEdit(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setStyleSheet("QLabel{background-color:rgba(255,255,255,0)}");
    const char* separators[] = {".", ".", ".", ":"};
    for (int i = 0; i < 5; ++i) {
        m_fields[i] = new _Ip4PartEdit(0, i < 4 ? 255 : 65535, this);
        layout->addWidget(m_fields[i]);
        if (i < 4)
            layout->addWidget(new QLabel(separators[i], this));
    }
    // A second loop, since a field connects to its successor, which must exist by then. Home in
    // the first field and End in the port field stay unconnected and are left to the base class.
    for (int i = 0; i < 5; ++i) {
        _Ip4PartEdit* f = m_fields[i];
        if (i > 0) {
            connect(f, &_Ip4PartEdit::curToHome, m_fields[0], &_Ip4PartEdit::curInHead);
            connect(f, &_Ip4PartEdit::curToPre, m_fields[i - 1], &_Ip4PartEdit::curInLast);
        }
        if (i < 4) {
            connect(f, &_Ip4PartEdit::curToEnd, m_fields[4], &_Ip4PartEdit::curInLast);
            connect(f, &_Ip4PartEdit::curToNext, m_fields[i + 1], &_Ip4PartEdit::curInHead);
            connect(f, &_Ip4PartEdit::textFinished, m_fields[i + 1], &_Ip4PartEdit::select);
        }
    }
    setIp(address);
    m_fields[4]->setText(port);
}

void Ip4Edit::setIp(const QString& address)
{
    const QStringList parts = address.split('.', Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(parts[i]);
}

void Ip4Edit::setPort(const QString& port) { m_fields[4]->setText(port); }

void Ip4Edit::setText(const QString& text)
{
    const QStringList parts = text.split('.');
    if (parts.size() != 4)
        return;
    const QStringList last = parts[3].split(':');
    if (last.size() != 2)
        return;
    for (int i = 0; i < 3; ++i)
        m_fields[i]->setText(parts[i]);
    m_fields[3]->setText(last[0]);
    m_fields[4]->setText(last[1]);
}

QString Ip4Edit::ip() const
{
    // An empty field leaves its place empty: four empty octets give "...".
    return QString("%1.%2.%3.%4")
        .arg(m_fields[0]->QLineEdit::text(), m_fields[1]->QLineEdit::text(),
             m_fields[2]->QLineEdit::text(), m_fields[3]->QLineEdit::text());
}

QString Ip4Edit::port() const { return m_fields[4]->QLineEdit::text(); }

QString Ip4Edit::text() const { return ip() + ":" + port(); }
