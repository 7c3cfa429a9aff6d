#pragma once

#include <QString>

// Where the project dialogs open: the user's documents folder when it exists, else the home folder.
// A dialog handed a folder that does not exist opens its parent and offers the missing folder's
// name as the file name.
class DocumentsFolder
{
public:
    static QString path();
};
