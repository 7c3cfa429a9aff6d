#pragma once

#include "commands/ItemStateCommand.h"

// An edit typed into one field of the position bar (X, Y, size, angle). The bar applies every
// keystroke at once; the next edit of the same field on the same items, in the same typing session,
// is taken into this command, so one edit of one field is one undo step.
class FieldEditCommand : public ItemStateCommand
{
public:
    FieldEditCommand(const QString &text, int field, quint64 session, QList<ItemState> before,
                     QList<ItemState> after, QUndoCommand *parent = nullptr);

    int id() const override { return 0x464c44; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    int m_field;
    quint64 m_session;
};
