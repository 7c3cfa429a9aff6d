#include "ModePages.h"

#include "CommonApi.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "StelvinWidget.h"

#include <QComboBox>
#include <QTabWidget>

namespace {
// markbatch
bool markBatch(PageRun &run)
{
    // A board that offers batch marking and nothing else of the camera console: the main window in
    // batch marking (OUT), then back in flat marking (OUT-flat).
    CommonApi::GlobaDevParam[QStringLiteral("$FUN0")] = 0x20;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    MarkSettingsWidget *mark = run.window.markSettingsWidget();
    mark->updateWidget();
    run.window.panelTabs()->setCurrentWidget(mark);
    QComboBox *modes = mark->form()->comboBox;
    const int batch = modes->findData(4);
    if (batch < 0)
        return run.fail(QStringLiteral("the board's batch marking is not offered"));
    modes->setCurrentIndex(batch);
    PageRun::settle(300);
    run.shot = run.grab(&run.window);
    modes->setCurrentIndex(modes->findData(0));
    PageRun::settle(300);
    run.save(run.grab(&run.window), QStringLiteral("-flat"));
    return true;
}
} // namespace

QList<PageEntry> ModePages::pages()
{
    return {{QStringLiteral("markbatch"), markBatch}};
}
