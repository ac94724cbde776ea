#include "PromptedField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace kavo {

namespace {

// Focus that leaves or comes back with the whole window (a message box, a
// switch to another program) is not the user moving between fields.
bool movesBetweenFields(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// Takes out of a line edit's text, as it is edited, what goes beyond its
// limit: QLineEdit's own longest length counts UTF-16 units and would cut
// an emoji in half.
class LimitValidator final : public QValidator
{
public:
    LimitValidator(const FieldLimit &limit, QObject *parent)
        : QValidator(parent)
        , m_limit(limit)
    {
    }

    State validate(QString &input, int &position) const override
    {
        const TextRange cut = overflow(input, m_limit, position);
        if (!cut.isEmpty()) {
            input.remove(cut.start, cut.end - cut.start);
            position = int(cut.start);
        }
        return Acceptable;
    }

private:
    FieldLimit m_limit;
};

// Leaving a field puts its prompt back at once.
template<typename Field>
void leave(Field *field, const QFocusEvent *event, const QString &prompt, bool &entering)
{
    entering = false;
    if (!movesBetweenFields(event))
        return;
    const QString current = field->text();
    const QString next = textOnLeaving(current, prompt);
    if (next != current)
        field->setText(next);
}

template<typename Field>
void finishEntering(Field *field, const QString &prompt, bool &entering)
{
    if (!entering)
        return;
    entering = false;
    field->setText(textOnEntering(field->text(), prompt));
}

// Entering a field takes its prompt away, but only after Qt has told
// screen readers of the focus, which it does once the focus-in handler has
// run: a reader that hears the prompt go first takes that for the news and
// the focus for old news, and names nothing. So the prompt goes when the
// event loop next turns, or at the first key if that comes sooner.
template<typename Field>
void enterSoon(Field *field, const QFocusEvent *event, const QString &prompt, bool &entering)
{
    if (!movesBetweenFields(event) || textOnEntering(field->text(), prompt) == field->text())
        return;
    entering = true;
    QMetaObject::invokeMethod(
        field, [field, prompt, &entering] { finishEntering(field, prompt, entering); }, Qt::QueuedConnection);
}

}  // namespace

QString textOnEntering(const QString &text, const QString &prompt)
{
    return trimSpaces(text) == prompt ? QString() : text;
}

QString textOnLeaving(const QString &text, const QString &prompt)
{
    return trimSpaces(text).isEmpty() ? prompt : text;
}

PromptedLineEdit::PromptedLineEdit(const QString &name, const QString &prompt, Spaces spaces, QWidget *parent)
    : QLineEdit(prompt, parent)
    , m_prompt(prompt)
    , m_spaces(spaces)
{
    setObjectName(name);
}

void PromptedLineEdit::setLimit(const FieldLimit &limit)
{
    setValidator(new LimitValidator(limit, this));
}

void PromptedLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    enterSoon(this, event, m_prompt, m_entering);
}

void PromptedLineEdit::focusOutEvent(QFocusEvent *event)
{
    leave(this, event, m_prompt, m_entering);
    QLineEdit::focusOutEvent(event);
}

void PromptedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    finishEntering(this, m_prompt, m_entering);
    QLineEdit::inputMethodEvent(event);
}

void PromptedLineEdit::keyPressEvent(QKeyEvent *event)
{
    finishEntering(this, m_prompt, m_entering);
    if (m_spaces == Spaces::Refused && event->text() == QLatin1String(" ")) {
        Q_EMIT spaceRefused();
        event->accept();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

PromptedTextEdit::PromptedTextEdit(const QString &name, const QString &prompt, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_prompt(prompt)
{
    setObjectName(name);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { dropOverflow(position + added); });
}

void PromptedTextEdit::setLimit(const FieldLimit &limit)
{
    m_limit = limit;
    dropOverflow(document()->characterCount() - 1);
}

// Cuts what goes beyond the limit from the end of the text just inserted,
// so the text before and after it stays as it was. (A limit set later
// counts the whole text as just inserted.)
void PromptedTextEdit::dropOverflow(int insertionEnd)
{
    if (!m_limit)
        return;
    const TextRange cut = overflow(typedText(), *m_limit, insertionEnd);
    if (cut.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.setPosition(int(cut.start));
    cursor.setPosition(int(cut.end), QTextCursor::KeepAnchor);
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

// What was typed, each Return a line feed, one for one with the editor's
// positions. Not toPlainText(): it turns a no-break space into a space and
// a line separator into a line feed, and both are sent as typed.
QString PromptedTextEdit::typedText() const
{
    return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

QString PromptedTextEdit::text() const
{
    return typedText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void PromptedTextEdit::setText(const QString &text)
{
    QString plain = text;
    setPlainText(plain.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void PromptedTextEdit::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    enterSoon(this, event, m_prompt, m_entering);
}

void PromptedTextEdit::focusOutEvent(QFocusEvent *event)
{
    leave(this, event, m_prompt, m_entering);
    QPlainTextEdit::focusOutEvent(event);
}

void PromptedTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    finishEntering(this, m_prompt, m_entering);
    QPlainTextEdit::inputMethodEvent(event);
}

void PromptedTextEdit::keyPressEvent(QKeyEvent *event)
{
    finishEntering(this, m_prompt, m_entering);
    // Qt 6.4's text editors type a line separator for Shift+Return; in a
    // plain text box it is a line break like Return, and is sent as one.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace kavo
