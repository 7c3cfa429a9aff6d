/*
 * Folds a newer edit of a field into the command before it, which keeps its own before states and
 * takes the newer after states.
 */
#include "commands/FieldEditCommand.h"

FieldEditCommand::FieldEditCommand(const QString &text, int field, quint64 session, QList<ItemState> before,
                                   QList<ItemState> after, QUndoCommand *parent)
    : ItemStateCommand(text, std::move(before), std::move(after), parent)
    , m_field(field)
    , m_session(session)
{
}

bool FieldEditCommand::mergeWith(const QUndoCommand *other)
{
    // QUndoStack offers only commands with an equal id(), which makes the cast valid.
    const auto *next = static_cast<const FieldEditCommand *>(other);
    if (next->m_field != m_field || next->m_session != m_session || next->before().size() != after().size())
        return false;
    for (qsizetype i = 0; i < after().size(); ++i)
        if (!next->before().at(i).alive() || next->before().at(i).item() != after().at(i).item())
            return false;
    setStates(before(), next->after());
    return true;
}
