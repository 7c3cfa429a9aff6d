#pragma once

#include <QString>
#include <QStringView>

class QXmlStreamAttributes;
class QXmlStreamWriter;

// Texts of a saved element (a shape's text, a code's content, a variable, a name) keep every
// character through the file, even those XML 1.0 cannot hold (control characters such as the GS1
// group separator 0x1D or an escape 0x1B, U+FFFE, U+FFFF, halves of surrogate pairs). Such a value
// is written with each of those characters as "\uXXXX" and a backslash as "\\", and its attribute
// gets a companion "<name>_esc" of "1"; any other value is written as it always was, so files
// without the companion read unchanged.
namespace StoredText {
// Whether the file can hold value as it is.
bool isPlain(QStringView value);
QString escaped(QStringView value);
QString unescaped(QStringView value);
QString flagName(const QString &name);
void write(QXmlStreamWriter *xml, const QString &name, const QString &value);
// The attribute's text, undone of its escapes when its companion says so.
QString read(const QXmlStreamAttributes &attributes, const QString &name);
} // namespace StoredText
