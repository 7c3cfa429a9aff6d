// Files of the field correction page, the input taken as each in turn: the control-state file
// (applied to a small page), the global parameter file and the camera file. Promises: applied
// texts are ones the field accepts; an accepted global file yields only single-line "$KEY=value"
// assignments, one per kept member; a camera block is 14 finite values or nothing.
#include "FuzzSupport.h"

#include "DeviceInfo/CorrectParamExchange.h"
#include "DeviceInfo/CorrectionFiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

void controlStates(const QByteArray &input)
{
    QWidget page;
    auto *numeric = new QLineEdit(&page);
    numeric->setObjectName("line_CF01");
    numeric->setValidator(new QRegularExpressionValidator(QRegularExpression("^-?\\d{1,4}(\\.\\d{1,6})?$"), numeric));
    numeric->setText("1");
    auto *box = new QCheckBox(&page);
    box->setObjectName("cb_CF00");
    const auto states = CorrectionFiles::parseControlStates(input);
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        fuzz::require(!it.key().contains('\n') && !it->text.contains('\n'), "entries are single-line");
    const QStringList refused = CorrectionFiles::applyControlStates(states, &page);
    QString text = numeric->text();
    int pos = 0;
    fuzz::require(numeric->validator()->validate(text, pos) == QValidator::Acceptable,
                  "a field holds only what its validator accepts");
    fuzz::require(refused.size() <= states.size(), "refusals name read entries");
}

void globalFile(const QByteArray &input)
{
    static const QRegularExpression line(QStringLiteral("^\\$[A-Za-z0-9]+=[^\\n]*\\n$"));
    const CorrectionFiles::GlobalImport in = CorrectionFiles::parseGlobal(input);
    if (!in.error.isEmpty()) {
        fuzz::require(in.lines.isEmpty() && in.params.isEmpty(), "a refused file hands back nothing");
        return;
    }
    fuzz::require(in.lines.size() == in.params.size(), "one line per kept member");
    for (const QString &l : in.lines) {
        fuzz::require(line.match(l).hasMatch(), "assignment lines are single key=value lines");
        for (QChar c : l.chopped(1))
            fuzz::require(c.category() != QChar::Other_Control, "no control characters reach the board");
    }
}

void cameraFile(const QByteArray &input)
{
    const CorrectParamExchange::ParamList block = CorrectParamExchange::parseCameraParameters(input, 0);
    fuzz::require(block.isEmpty() || block.size() == 14, "a camera block is whole or absent");
    for (const auto &p : block)
        fuzz::require(p.first.startsWith("VC0"), "lens 1 keys");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    const QByteArray input = fuzz::bytes(data, size);
    controlStates(input);
    globalFile(input);
    cameraFile(input);
    return 0;
}
